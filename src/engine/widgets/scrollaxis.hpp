#pragma once

namespace engine {

/// The motion of a scroll view along one axis: it follows a finger, coasts, and springs back from beyond its ends.
/// The offset rests between 0 and `range`.
class ScrollAxis {
public:
    float range = 0;

    float offset() const { return offset_; }
    bool coasting() const;

    void drag(float distance);

    /// Moves at once, and never beyond the ends.
    void jump(float distance);
    void halt() { speed_ = 0; }

    /// One step under a finger, which learns the finger's speed.
    void hold();

    /// One step on its own.
    void coast();

private:
    float overshoot() const;

    float offset_ = 0;
    float speed_ = 0;   ///< Units a step.
    float dragged_ = 0; ///< Since the last step.
};

} // namespace engine
