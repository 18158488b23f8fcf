#include "app/config.hpp"

namespace pimbella {

engine::Size contentAreaFor(engine::Size pixels) {
    // In whole numbers: both the rounding up and the ratio of exactly 1.7 would suffer from a float's last digit.
    const long longSide = std::max(std::lround(std::max(pixels.width, pixels.height)), 1L);
    const long shortSide = std::max(std::lround(std::min(pixels.width, pixels.height)), 1L);
    const auto roundedUp = [](long dividend, long divisor) {
        const long quotient = (dividend + divisor - 1) / divisor;
        return static_cast<float>(quotient);
    };
    return {10 * longSide < 17 * shortSide ? 1280 : roundedUp(750 * longSide, shortSide),
            10 * longSide > 17 * shortSide ? 750 : roundedUp(1280 * shortSide, longSide)};
}

} // namespace pimbella
