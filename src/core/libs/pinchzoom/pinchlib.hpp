#pragma once

#include "core/prelude.hpp"

namespace pimbella {

/// A pinch stops growing an object above the one, and shrinking it below the other.
inline constexpr float kMaxZoom = 1.5F;
inline constexpr float kMinZoom = 0.25F;

/// One finger, in content coordinates.
struct TouchPoint {
    Vec2 position;
    int id = 0;
};

/// Where the fingers were at one step of a gesture.
struct PinchData {
    struct Point : TouchPoint {
        float length = 0; ///< From the centre.
        float angle = 0;
    };

    Vec2 centre;
    std::vector<Point> points;
};

struct PinchChange {
    float factor = 1;
    float rotation = 0;
};

struct PinchOptions {
    bool suppressRotation = false;
    bool suppressScaling = false;
    bool suppressTranslation = false;
};

Vec2 getImgPos(const DisplayObject& object);
PinchData getCentrePoints(std::span<const TouchPoint> points);
void calcDistancesAndAngles(PinchData& data);

/// The point of the list that has the same id, else the given one.
const PinchData::Point& getPointById(const PinchData::Point& point, std::span<const PinchData::Point> list);
PinchChange calcScaleAndRotation(const PinchData& saved, const PinchData& now);

/// Moves, scales and turns an object from one list of fingers to the next.
class PinchZoom {
public:
    PinchZoom(DisplayObject& object, PinchOptions options) : object(object), options(options) {}

    /// One step. No points end the gesture; another number of them than before starts it anew, so that nothing jumps.
    void doPinchZoom(std::span<const TouchPoint> points = {});

private:
    void follow(DisplayObject& target, const PinchData& now) const;

    Handle<DisplayObject> object;
    PinchOptions options;
    PinchData saved;
};

} // namespace pimbella
