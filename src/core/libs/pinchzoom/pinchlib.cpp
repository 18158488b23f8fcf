/*
 * Moves, scales and turns an object so that it follows the fingers. Each step reduces the touches
 * to their centre and each finger's distance and direction from it, then compares these with the
 * step before. The saved step is replaced only after follow has read it.
 */
#include "core/libs/pinchzoom/pinchlib.hpp"

#include "core/libs/pinchzoom/mathlib.hpp"

namespace pimbella {

namespace {
// A finger this near the centre says nothing about scale or direction.
constexpr float kShortestLength = 1;
} // namespace

Vec2 getImgPos(const DisplayObject& object) {
    return object.contentPosition();
}

PinchData getCentrePoints(std::span<const TouchPoint> points) {
    PinchData data;
    for (const TouchPoint& point : points) {
        data.centre += point.position / static_cast<float>(points.size());
        data.points.push_back({point});
    }
    return data;
}

void calcDistancesAndAngles(PinchData& data) {
    for (PinchData::Point& point : data.points) {
        point.length = lengthOf(data.centre, point.position);
        point.angle = angleBetweenPoints(data.centre, point.position);
    }
}

const PinchData::Point& getPointById(const PinchData::Point& point, std::span<const PinchData::Point> list) {
    const auto found = std::ranges::find(list, point.id, &TouchPoint::id);
    // The result refers to the list or to the argument, so both must outlive it. A finger that was
    // not there before is compared with itself and adds no change.
    return found != list.end() ? *found : point;
}

PinchChange calcScaleAndRotation(const PinchData& saved, const PinchData& now) {
    // One finger can only drag: it is its own centre, with no length or angle to compare.
    if (now.points.size() < 2) return {};
    float factors = 0;
    float rotations = 0;
    for (const PinchData::Point& point : now.points) {
        const PinchData::Point& before = getPointById(point, saved.points);
        const bool telling = std::min(point.length, before.length) >= kShortestLength;
        factors += telling ? point.length / before.length : 1;
        // The difference takes the short way round: from 170 to -170 degrees is a turn of 20, not
        // -340.
        rotations += telling ? smallestAngleDiff(point.angle, before.angle) : 0;
    }
    const auto count = static_cast<float>(now.points.size());
    return {factors / count, rotations / count};
}

void PinchZoom::doPinchZoom(std::span<const TouchPoint> points) {
    if (!object) return;
    PinchData now = getCentrePoints(points);
    calcDistancesAndAngles(now);
    if (!points.empty() && points.size() == saved.points.size()) follow(*object, now);
    saved = std::move(now);
}

void PinchZoom::follow(DisplayObject& target, const PinchData& now) const {
    auto [factor, rotation] = calcScaleAndRotation(saved, now);
    if (options.suppressScaling) factor = 1;
    if (options.suppressRotation) rotation = 0;
    // The limit looks at the scale before this step, so a step may end past it. Beyond it only the
    // way back scales the object; turning goes on, but moving stops for the steps that are held
    // back.
    const bool limited = (target.xScale > kMaxZoom && factor > 1) || (target.xScale < kMinZoom && factor < 1);
    if (limited) factor = 1;

    if (!options.suppressTranslation && !limited && target.parent() != nullptr) {
        // Fingers at x 0 and 100 that move to 0 and 200 shift the centre from 50 to 100 and double
        // the lengths. An object at x 60 goes to 100 + (60 - 50) * 2 = 120, so it keeps its place
        // between the fingers.
        const Vec2 scaled = now.centre + (getImgPos(target) - saved.centre) * factor;
        target.moveTo(target.parent()->contentToLocal(rotateAboutPoint(scaled, now.centre, rotation)));
    }
    target.rotation += rotation;
    target.setScale(target.xScale * factor, target.yScale * factor);
}

} // namespace pimbella
