#pragma once

#include "engine/render/paint.hpp"
#include "engine/skeleton/animation.hpp"

#include <array>
#include <map>

namespace engine {

struct BoneData {
    std::string name;
    std::optional<std::size_t> parent; ///< Always an earlier bone.
};

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    Blend blend = Blend::Normal;
    std::map<std::string, AttachmentId, std::less<>> attachments;
};

/// A picture on a bone.
struct Attachment {
    std::size_t page = 0;
    std::array<Vec2, 4> corners; ///< In the bone's coordinates.
    std::array<Vec2, 4> uv;
    Color color;
};

struct Skin {
    std::string name;
    std::map<AttachmentId, Attachment> attachments;
};

inline constexpr std::string_view kDefaultSkin = "default";

/// What a skeleton file and its atlas say. It never changes, and all skeletons of one kind share it.
struct SkeletonData {
    std::string file;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    Pose setup;
    std::size_t attachmentCount = 0;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    std::vector<std::shared_ptr<Texture>> pages;
};

using SkeletonDataRef = std::shared_ptr<const SkeletonData>;

/// The place of the bone, slot, skin or animation with this name.
template <class Named>
std::optional<std::size_t> indexOfName(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) return std::nullopt;
    return found - list.begin();
}

} // namespace engine
