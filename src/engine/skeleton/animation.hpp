#pragma once

#include "engine/skeleton/pose.hpp"

#include <string>

namespace engine {

/// How a value travels from one key to the next.
struct Curve {
    enum class Kind { Linear, Stepped, Bezier };

    Kind kind = Kind::Linear;
    Vec2 first; ///< The control points of a curve from (0, 0) to (1, 1).
    Vec2 second;

    float at(float progress) const;
};

template <class Value>
struct Keyframe {
    float time = 0; ///< Seconds.
    Value value{};
    Curve curve;
};

/// The keys, earliest first, of one property of one bone or slot. Their values already include the setup pose.
template <class Value>
struct Timeline {
    std::size_t target = 0;
    std::vector<Keyframe<Value>> keys;
};

struct AnimationEvent {
    std::string name;
    std::optional<std::string> text;
};

struct Animation {
    std::string name;
    float duration = 0; ///< Seconds: the time of its last key.
    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<Vec2>> positions;
    std::vector<Timeline<Vec2>> scales;
    std::vector<Timeline<Color>> colors;
    std::vector<Timeline<std::optional<AttachmentId>>> attachments;
    std::vector<Keyframe<std::vector<std::size_t>>> drawOrders;
    std::vector<Keyframe<AnimationEvent>> events;

    /// Overwrites what has been keyed up to this time, and nothing else.
    void apply(float time, Pose& pose) const;
};

/// Files round their times, so a key this close to a moment counts as reached.
inline constexpr float kKeyTolerance = 0.0002F;

} // namespace engine
