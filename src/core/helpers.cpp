/*
 * Small stateless helpers that turn loosely written text, points and file references into plain
 * answers, with a fallback value in place of an error.
 */
#include "core/helpers.hpp"

#include "engine/base/numbers.hpp"

#include <charconv>

namespace pimbella {

Color hex2rgb(std::optional<std::string_view> text) {
    constexpr std::size_t kDigits = 6;
    std::string digits(text.value_or(""));
    std::erase(digits, '#');
    // Too short a text must leave here, since the parse below reads six characters.
    if (digits.size() < kDigits) return kClear;
    std::uint32_t rgb = 0;
    const char* end = digits.data() + kDigits;
    // The parse has to reach the sixth digit: "12G456" stops at the G and gives a clear colour.
    // Characters after the sixth are ignored.
    return std::from_chars(digits.data(), end, rgb, 16).ptr == end ? Color::hex(rgb) : kClear;
}

bool isPointInside(Vec2 point, const Box& bounds) {
    return point.x > bounds.xMin && point.x < bounds.xMax && point.y > bounds.yMin && point.y < bounds.yMax;
}

bool isPointInside(Vec2 point, const DisplayObject& object) {
    // The bounds are in content coordinates, so the point must be too, as a touch's position is.
    return isPointInside(point, object.contentBounds());
}

bool fileExists(Engine& engine, const FileRef& file) {
    if (file.name.empty()) {
        engine.log.write("fileName is missing");
        return false;
    }
    // An Android package cannot be asked whether it holds a file; it only tells where the file would be.
    if (engine.device.platformName() == "Android" && file.root == Root::Resources) {
        const auto path = engine.files.pathOf(file);
        return path && !contains(*path, "plugins");
    }
    return engine.files.exists(file);
}

bool isNumber(std::string_view text) {
    return parseNumber(text).has_value();
}

} // namespace pimbella
