/*
 * Sorts the points into cells by counting, then compares each point only with those that come
 * later in its own cell and with four of the cells around it. The other four look at it from their
 * side, so no pair turns up twice.
 */
#include "engine/physics/neighbourgrid.hpp"

#include <numeric>

namespace engine {

// Needs a reach above 0 and finite points, since the cell numbers are unsigned.
void NeighbourGrid::sortIntoCells(std::span<const Vec2> points, float reach) {
    const Box bounds = Box::around(points);
    const auto cellsIn = [reach](float length) { return static_cast<std::uint32_t>(length / reach); };
    // With an empty column on each side and an empty row below, every cell in use has all its neighbours.
    columns_ = cellsIn(bounds.width()) + 3;
    // One entry more than there are cells, so that the end of the last one can be read too.
    starts_.assign(std::size_t{columns_} * (cellsIn(bounds.height()) + 2) + 1, 0);

    unsorted_.clear();
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        const Vec2 point = points[i];
        const std::uint32_t cell = cellsIn(point.y - bounds.yMin) * columns_ + cellsIn(point.x - bounds.xMin) + 1;
        unsorted_.push_back({point, i, cell});
        ++starts_[cell];
    }
    // Turns the counts into the end of each cell; filling backwards below turns the ends into
    // starts. Counts of 2, 0, 1 become 2, 2, 3 and then 0, 2, 2.
    std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
    members_.resize(points.size());
    for (const Member& member : unsorted_) members_[--starts_[member.cell]] = member;
}

std::span<const NeighbourGrid::Pair> NeighbourGrid::findPairs(std::span<const Vec2> points, float reach) {
    sortIntoCells(points, reach);
    pairs_.clear();
    for (std::uint32_t i = 0; i < members_.size(); ++i) {
        const Member member = members_[i];
        const auto pairWith = [&](std::uint32_t first, std::uint32_t end) {
            for (std::uint32_t j = first; j < end; ++j) {
                const Vec2 apart = members_[j].position - member.position;
                if (dot(apart, apart) >= reach * reach) continue;
                const float length = apart.length();
                // Two points on one spot have no direction, so their places in the order supply
                // one.
                const Vec2 direction = length > 0 ? apart / length : Vec2::polar(1, static_cast<float>(i + j));
                pairs_.push_back({member.index, members_[j].index, direction, 1 - length / reach});
            }
        };
        // Only forwards: the rest of this cell and the next one, then the three cells below.
        pairWith(i + 1, starts_[member.cell + 2]);
        // A cell ends where the next one starts, so three cells side by side are a single run of
        // members.
        pairWith(starts_[member.cell + columns_ - 1], starts_[member.cell + columns_ + 2]);
    }
    return pairs_;
}

} // namespace engine
