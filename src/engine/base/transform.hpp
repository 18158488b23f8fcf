#pragma once

#include "engine/base/geometry.hpp"

#include <optional>

namespace engine {

/// An affine map of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Transform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }

    /// Scales, then rotates, then moves.
    static Transform placed(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::polar(1, degrees);
        return {turn.x * scale.x, turn.y * scale.x, -turn.y * scale.y, turn.x * scale.y, position.x, position.y};
    }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around the mapped corners.
    constexpr Box apply(const Box& box) const {
        if (box.empty()) return box;
        const Vec2 corners[] = {apply(Vec2{box.xMin, box.yMin}), apply(Vec2{box.xMax, box.yMin}),
                                apply(Vec2{box.xMax, box.yMax}), apply(Vec2{box.xMin, box.yMax})};
        return Box::around(corners);
    }

    /// The map that applies `inner` first and this one after it.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// Nothing for a map that flattens the plane.
    constexpr std::optional<Transform> inverse() const {
        const float det = a * d - b * c;
        if (det == 0) return std::nullopt;
        return Transform{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// By how much lengths grow along the more stretched axis.
    float magnification() const { return std::sqrt(std::max(a * a + b * b, c * c + d * d)); }
};

} // namespace engine
