/*
 * Does its arithmetic on each component alone, alpha included, and can run at compile time.
 * Results are not clamped, so a `lerp` weight outside 0 to 1 can leave the valid range.
 */
#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// A colour with components from 0 to 1, not premultiplied. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // 0xFF8000 gives 1, about 0.5 and 0. Bits above the lowest 24 are ignored.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](unsigned shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color lerp(Color from, Color to, float weight) {
    const auto between = [weight](float a, float b) { return a + (b - a) * weight; };
    return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

/// Of at least one colour.
constexpr Color mean(std::span<const Color> colors) {
    Color sum{0, 0, 0, 0};
    float count = 0;
    // The weights run 1, 1/2, 1/3, so the first colour replaces the zeros: 0.2, 0.4 and 0.9 give
    // 0.2, 0.3 and then 0.5.
    for (const Color color : colors) sum = lerp(sum, color, 1 / ++count);
    return sum;
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

} // namespace engine
