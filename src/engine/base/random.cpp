#include "engine/base/random.hpp"

namespace engine {

// SplitMix64: small, fast, and well mixed even for neighbouring seeds such as clock readings.
std::uint64_t Random::next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EB;
    return z ^ (z >> 31U);
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float Random::real(float low, float high) {
    constexpr float kUnit = 1.0F / (1U << 24U);
    return low + (high - low) * static_cast<float>(next() >> 40U) * kUnit;
}

} // namespace engine
