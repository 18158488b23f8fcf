/*
 * Draws a fading trail behind a finger by joining each new position to up to five earlier ones.
 * The first call only stores its point, and the sixth is the first to draw five lines.
 */
#include "core/libs/slashtrail.hpp"

namespace pimbella {

namespace {
constexpr std::size_t kLength = 5;
constexpr float kWidth = 15;
constexpr Millis kFadeTime = 250ms;
} // namespace

void SlashTrail::extend(Group& group, Vec2 finger) {
    for (const Vec2 point : points) {
        const Vec2 ends[] = {point, finger};
        Line& line = group.addLine(ends, kWidth);
        line.touchable = false;
        line.tween({.alpha = 0, .values = {{&line.strokeWidth, 0}}, .time = kFadeTime, .onComplete = [&line] {
                        line.remove();
                    }});
    }
    // Stored after the loop, so that no line runs from the finger to itself.
    points.push_back(finger);
    if (points.size() > kLength) points.erase(points.begin());
}

} // namespace pimbella
