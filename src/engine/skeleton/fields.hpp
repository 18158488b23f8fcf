#pragma once

#include "engine/skeleton/formaterror.hpp"
#include "engine/skeleton/skeletondata.hpp"
#include "engine/storage/json.hpp"

/// Reads the members of a skeleton file strictly: one that is absent gives its default, one of the wrong type throws
/// `FormatError`.
namespace engine::fields {

const Json& list(const Json& owner, std::string_view key);
const Json::object_t& table(const Json& owner, std::string_view key);
float number(const Json& owner, std::string_view key, float fallback = 0);
std::optional<std::string> text(const Json& owner, std::string_view key);
std::string requiredText(const Json& owner, std::string_view key);
Color color(const Json& owner);

// The file's y axis points up and its angles turn anticlockwise; these give the screen's.
Vec2 position(const Json& owner);
float angle(const Json& owner, std::string_view key);
BonePose placement(const Json& owner);

/// Refuses a feature that the player does not have, where the file makes use of it.
void refuse(const Json& owner, std::string_view key, std::string_view feature);

/// The attachment that a member names; nothing for null.
std::optional<AttachmentId> attachment(const Json& owner, std::string_view key, const SlotData& slot);

template <class Named>
std::size_t indexIn(const std::vector<Named>& list, std::string_view name, std::string_view kind) {
    if (const auto index = indexOfName(list, name)) return *index;
    throw FormatError("there is no {} \"{}\"", kind, name);
}

} // namespace engine::fields
