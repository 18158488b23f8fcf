#pragma once

#include "core/libs/instructions/hint.hpp"

namespace pimbella {

/// A device that rocks from side to side, or tips towards each of its edges in turn.
class AccelerometerHint : public Hint {
public:
    enum class AnimationType { Rotation, Tipping };

    AccelerometerHint(Engine& engine, AnimationType type, std::optional<Vec2> at = {});

    void startAnimation();

private:
    void rockTo(float angle);
    void tip(std::size_t step);

    AnimationType type;
    Image& device;
};

} // namespace pimbella
