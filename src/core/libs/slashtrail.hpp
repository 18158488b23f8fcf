#pragma once

#include "core/prelude.hpp"

namespace pimbella {

/// The streak behind a swiping finger: lines from its last few places to where it is, which thin out and vanish.
class SlashTrail {
public:
    /// Draws into `group`, in its coordinates, and remembers the point.
    void extend(Group& group, Vec2 finger);

    void clear() { points.clear(); }
    std::optional<Vec2> latest() const { return points.empty() ? std::nullopt : std::optional(points.back()); }

private:
    std::vector<Vec2> points;
};

} // namespace pimbella
