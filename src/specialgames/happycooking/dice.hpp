#pragma once

#include "core/prelude.hpp"

namespace pimbella::cooking {

/// The game's ways of drawing whole numbers; both ends count.
struct Dice {
    Random& random;

    float operator()(int low, int high) const { return static_cast<float>(random.between(low, high)); }
    Millis time(int low, int high) const { return Millis{random.between(low, high)}; }
    /// Whether a draw from 1 to 100 is below `limit`.
    bool below(int limit) const { return random.between(1, 100) < limit; }
    float sign() const { return below(50) ? -1 : 1; }
    /// A point up to half of `width` and `height` away from the origin.
    Vec2 scatter(int width, int height) const {
        return {(*this)(1 - width / 2, width / 2), (*this)(1 - height / 2, height / 2)};
    }
};

} // namespace pimbella::cooking
