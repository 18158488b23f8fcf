#pragma once

#include "engine/base/geometry.hpp"

#include <memory>
#include <optional>

namespace engine {

struct BodyState;

/// A handle on a display object's body. The body goes when its object does; the handle then turns false, and whatever
/// is asked of it does nothing. Points are in the coordinates of the object's parent.
class Body {
public:
    Body() = default;
    explicit Body(std::weak_ptr<BodyState> state) : state_(std::move(state)) {}

    explicit operator bool() const { return live() != nullptr; }
    void remove() const;

    void setFixedRotation(bool fixed) const;
    /// In newton seconds; by default through the centre of mass.
    void applyImpulse(Vec2 impulse, std::optional<Vec2> at = {}) const;

    // The touch joint: a spring from a point of the body to a finger.
    void grab(Vec2 at) const;
    void pullTo(Vec2 target) const;
    void letGo() const;

private:
    BodyState* live() const;

    std::weak_ptr<BodyState> state_;
};

} // namespace engine
