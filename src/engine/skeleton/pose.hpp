#pragma once

#include "engine/base/color.hpp"
#include "engine/base/geometry.hpp"

#include <optional>
#include <vector>

namespace engine {

/// A bone as seen from its parent. Like everything on screen, y grows downwards and angles turn clockwise.
struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

/// One of the names that a slot can show. The skin decides which picture stands behind it.
using AttachmentId = std::size_t;

struct SlotPose {
    Color color;
    std::optional<AttachmentId> attachment;
};

/// Everything about a skeleton that an animation can change.
struct Pose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
    std::vector<std::size_t> drawOrder; ///< Slots, back to front.

    /// Moves part of the way to another pose of the same skeleton. What cannot be blended switches at once.
    void blendTowards(const Pose& target, float weight);
};

/// The angle that lies part of the way from one to another, the short way round.
float turnTowards(float from, float to, float weight);

} // namespace engine
