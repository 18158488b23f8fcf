/*
 * Trims text, then accepts it only if std::from_chars reads all of it as a finite number.
 */
#include "engine/base/numbers.hpp"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<float> parseNumber(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
    // from_chars takes no plus sign, so "+5" loses it, while "+-5" keeps it and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end test refuses "12px", isfinite "nan".
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

} // namespace engine
