#pragma once

#include "engine/time/tweens.hpp"

#include <optional>

namespace engine {

/// Where a display object is to go, and how. What is not named is left alone.
struct Tween {
    std::optional<Vec2> position; ///< Short for `x` and `y`.
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> scale; ///< Short for `xScale` and `yScale`.
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> rotation;
    std::optional<float> alpha;
    std::vector<TweenedValue> values; ///< Any other numbers of the object, such as a stroke's width.
    Millis time = 500ms;
    Millis delay = 0ms;
    Easing ease = linear;
    int iterations = 1;
    std::string tag;
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

} // namespace engine
