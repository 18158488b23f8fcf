/*
 * Gives the parsers typed access to the members of a JSON object. The readers of lists, tables,
 * numbers and texts go through `typed`, which tells an absent member from one of the wrong type;
 * the others build on them. An explicit null counts as absent. Values come out ready for a pose,
 * with the vertical axis and the angles already turned to the screen's sense, so callers must not
 * flip them again.
 */
#include "engine/skeleton/fields.hpp"

#include <charconv>

namespace engine::fields {

namespace {

// Far beyond any real value, and small enough for sums and products to stay finite.
constexpr double kLargestNumber = 1e6;

/// Null when absent.
const Json* typed(const Json& owner, std::string_view key, bool (Json::*hasType)() const, std::string_view type) {
    if (!owner.is_object()) throw FormatError("expected an object with \"{}\", not {}", key, owner.type_name());
    const Json& value = memberOf(owner, key);
    if (value.is_null()) return nullptr;
    if (!(value.*hasType)()) throw FormatError("\"{}\" must be {}", key, type);
    return &value;
}

} // namespace

const Json& list(const Json& owner, std::string_view key) {
    // Static, so that a reference can be returned for an absent member too, and a loop over it
    // simply does nothing.
    static const Json kEmpty = Json::array();
    const Json* value = typed(owner, key, &Json::is_array, "a list");
    return value != nullptr ? *value : kEmpty;
}

const Json::object_t& table(const Json& owner, std::string_view key) {
    static const Json::object_t kEmpty{};
    const Json* value = typed(owner, key, &Json::is_object, "an object");
    return value != nullptr ? value->get_ref<const Json::object_t&>() : kEmpty;
}

float number(const Json& owner, std::string_view key, float fallback) {
    const Json* value = typed(owner, key, &Json::is_number, "a number");
    if (value == nullptr) return fallback;
    // Checked as a double, before the narrowing to float.
    if (std::abs(value->get<double>()) > kLargestNumber) throw FormatError("\"{}\" is out of range", key);
    return value->get<float>();
}

std::optional<std::string> text(const Json& owner, std::string_view key) {
    const Json* value = typed(owner, key, &Json::is_string, "a text");
    return value != nullptr ? std::optional(value->get<std::string>()) : std::nullopt;
}

std::string requiredText(const Json& owner, std::string_view key) {
    if (auto value = text(owner, key)) return *value;
    throw FormatError("a \"{}\" is missing", key);
}

Color color(const Json& owner) {
    const std::string digits = text(owner, "color").value_or("ffffffff");
    const char* end = digits.data() + digits.size();
    std::uint32_t rgba = 0;
    // Eight digits just fill 32 bits, and parsing must reach the end, so a stray letter is
    // refused. "ff800080" gives the colour ff8000 with an alpha of 128 / 255, about 0.5; an absent
    // colour is opaque white.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
        throw FormatError("\"{}\" is not a colour (rrggbbaa)", digits);
    }
    return Color::hex(rgba >> 8U, static_cast<float>(rgba & 0xFFU) / 255);
}

Vec2 position(const Json& owner) {
    return {number(owner, "x"), -number(owner, "y")};
}

float angle(const Json& owner, std::string_view key) {
    return -number(owner, key);
}

BonePose placement(const Json& owner) {
    // An absent scale means 1, not 0, which would collapse the bone or picture.
    return {position(owner), angle(owner, "rotation"), {number(owner, "scaleX", 1), number(owner, "scaleY", 1)}};
}

void refuse(const Json& owner, std::string_view key, std::string_view feature) {
    const Json& value = memberOf(owner, key);
    // Null, an empty list or object, zero and false count as unused, so a file may spell out the
    // default of a feature that is not played.
    if (!value.empty() && value != 0 && value != false) throw FormatError("{} are not supported", feature);
}

std::optional<AttachmentId> attachment(const Json& owner, std::string_view key, const SlotData& slot) {
    const auto name = text(owner, key);
    if (!name) return std::nullopt;
    // The slot knows the names from the skins read so far, so the skins must be read before
    // anything that names an attachment.
    const auto found = slot.attachments.find(*name);
    if (found == slot.attachments.end()) throw FormatError("the slot \"{}\" has no \"{}\"", slot.name, *name);
    return found->second;
}

} // namespace engine::fields
