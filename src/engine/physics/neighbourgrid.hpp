#pragma once

#include "engine/base/geometry.hpp"

#include <cstdint>
#include <vector>

namespace engine {

/// Finds the points that lie near each other in linear time, by sorting them into square cells as wide as the reach.
class NeighbourGrid {
public:
    struct Pair {
        std::uint32_t a = 0;
        std::uint32_t b = 0;
        Vec2 direction;      ///< From `a` to `b`, of length 1.
        float closeness = 0; ///< From 0 at the reach to 1 where the two meet.
    };

    /// Every pair nearer than `reach`, once, in an order that depends on the points alone. Valid until the next call.
    std::span<const Pair> findPairs(std::span<const Vec2> points, float reach);

private:
    struct Member {
        Vec2 position;
        std::uint32_t index = 0;
        std::uint32_t cell = 0;
    };

    void sortIntoCells(std::span<const Vec2> points, float reach);

    std::uint32_t columns_ = 0;
    std::vector<Member> unsorted_;
    std::vector<Member> members_;       ///< Cell after cell, row after row.
    std::vector<std::uint32_t> starts_; ///< Of each cell in `members_`.
    std::vector<Pair> pairs_;
};

} // namespace engine
