#pragma once

#include "core/prelude.hpp"

namespace pimbella {

/// Six hexadecimal digits, with or without "#". No text, or any other text, gives a clear colour.
Color hex2rgb(std::optional<std::string_view> text);

/// Strictly inside: a point on an edge is outside.
bool isPointInside(Vec2 point, const Box& bounds);
bool isPointInside(Vec2 point, const DisplayObject& object);

bool fileExists(Engine& engine, const FileRef& file);

/// Whether the whole text reads as a decimal number, blanks around it aside.
bool isNumber(std::string_view text);

constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace pimbella
