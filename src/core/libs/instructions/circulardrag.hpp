#pragma once

#include "core/libs/instructions/hint.hpp"

namespace pimbella {

struct CircularDragParams {
    std::optional<Vec2> center;
    float radius = 0;
    float angle = -90;   ///< Where on the circle the finger starts.
    float maxangle = 90; ///< How far it goes from there.
    Millis duration = 500ms;
};

/// A finger that travels along an arc, upright all the way.
class CircularDragHint : public Hint {
public:
    CircularDragHint(Engine& engine, const CircularDragParams& params);

    void startAnimation();

private:
    void moveOut();
    void moveBack();
    void turnTo(float angle, Easing ease, std::function<void()> then);

    CircularDragParams params;
    Image& finger;
};

} // namespace pimbella
