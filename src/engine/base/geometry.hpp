/*
 * Gives points, sizes and upright boxes as plain values. A `Box` is empty when a minimum lies
 * above its maximum, and its methods build on that: `include` needs no special first point, and
 * `intersection` needs no separate answer for boxes that do not meet.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

namespace engine {

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

/// A point or a direction. The y axis grows downwards, so positive angles turn clockwise.
struct Vec2 {
    float x = 0;
    float y = 0;

    // A length of 2 at 90 degrees gives about (0, 2), which is straight down.
    static Vec2 polar(float length, float degrees) {
        return {length * std::cos(toRadians(degrees)), length * std::sin(toRadians(degrees))};
    }

    float length() const { return std::sqrt(x * x + y * y); }
    // In degrees from -180 to 180.
    float angle() const { return toDegrees(std::atan2(y, x)); }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Positive when `b` lies clockwise of `a` on the screen: (1, 0) and (0, 1) give 1.
constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The weight is not limited, so 1.5 goes half the distance beyond `to`.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float weight) {
    return from + (to - from) * weight;
}

inline float distance(Vec2 a, Vec2 b) {
    return (b - a).length();
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle. The default one is empty and grows with `include`.
struct Box {
    // The limits are the wrong way round on purpose, so that the first point included replaces all
    // four.
    float xMin = std::numeric_limits<float>::max();
    float yMin = std::numeric_limits<float>::max();
    float xMax = std::numeric_limits<float>::lowest();
    float yMax = std::numeric_limits<float>::lowest();

    static constexpr Box centred(Size size, Vec2 at = {}) {
        return {at.x - size.width / 2, at.y - size.height / 2, at.x + size.width / 2, at.y + size.height / 2};
    }

    static constexpr Box around(std::span<const Vec2> points) {
        Box box;
        for (const Vec2 point : points) box.include(point);
        return box;
    }

    // A single point makes a box of no width that is not empty. The negation makes a box with NaN
    // in it count as empty.
    constexpr bool empty() const { return !(xMin <= xMax && yMin <= yMax); }
    constexpr float width() const { return empty() ? 0 : xMax - xMin; }
    constexpr float height() const { return empty() ? 0 : yMax - yMin; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Vec2 centre() const { return pointAt({0.5F, 0.5F}); }

    /// The point at the given fractions of the width and the height.
    constexpr Vec2 pointAt(Vec2 fraction) const {
        // Fractions outside 0 to 1 give points outside the box. An empty box gives the origin,
        // since its limits are no usable place.
        return empty() ? Vec2{} : Vec2{xMin + width() * fraction.x, yMin + height() * fraction.y};
    }

    // All four edges belong to the box, so two that touch share the points between them.
    constexpr bool contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }

    // Boxes from 0 to 1 and from 2 to 3 give a minimum of 2 and a maximum of 1, which is empty.
    constexpr Box intersection(const Box& other) const {
        return {std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax),
                std::min(yMax, other.yMax)};
    }

    constexpr Box grown(float margin) const {
        // Growing the empty box from 2 to 1 by 1 would make it 1 to 2, so empty ones stay as they
        // are. A negative margin shrinks, and can leave the box empty.
        return empty() ? *this : Box{xMin - margin, yMin - margin, xMax + margin, yMax + margin};
    }

    constexpr void include(Vec2 p) {
        *this = {std::min(xMin, p.x), std::min(yMin, p.y), std::max(xMax, p.x), std::max(yMax, p.y)};
    }

    constexpr void include(const Box& other) {
        // An empty box may hold ordinary numbers, as after `intersection`, and its corners would
        // stretch this one.
        if (other.empty()) return;
        include(Vec2{other.xMin, other.yMin});
        include(Vec2{other.xMax, other.yMax});
    }

    // Compares the limits alone, so two empty boxes can be unequal.
    constexpr bool operator==(const Box&) const = default;
};

} // namespace engine
