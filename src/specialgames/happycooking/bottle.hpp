#pragma once

#include "engine/particles/emitter.hpp"
#include "specialgames/happycooking/food/taste.hpp"

namespace pimbella::cooking {

/// Tells a shake from the vertical steps of a bottle: down, and then level or up, with a jolt.
class ShakeDetector {
public:
    bool shakenBy(float step) {
        const float before = std::exchange(pOldStep, step);
        return before != 0 && before * step <= 0 && before - step > kLeastJolt;
    }

private:
    static constexpr float kLeastJolt = 2;

    float pOldStep = 0;
};

struct Condiment {
    Property property;
    const char* pId;
    float x; ///< On the shelf.
    const char* emitter;
    Color color;
    const char* sound;
};

/// A bottle that turns upside down in the child's hand and squirts when shaken. While off its shelf it lives in the
/// shelf's parent.
class Bottle : public Group {
public:
    Bottle(Engine& engine, Group& shelf, const Condiment& condiment, std::function<void(Property)> onShake);

    bool dragged() const { return held; }

private:
    void pickUp();
    void putBack();
    void watchForShake();

    Group& shelf;
    const Condiment& condiment;
    std::function<void(Property)> onShake;
    std::vector<Emitter*> pEmitters; ///< Used in turn, so that quick shakes overlap.
    std::size_t pIndex = 0;
    bool held = false;
    std::optional<float> lastStep; ///< Of the finger's latest move.
    ShakeDetector detector;
};

} // namespace pimbella::cooking
