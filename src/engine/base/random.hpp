#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A seeded generator that gives the same numbers with every compiler, which the standard distributions do not.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high);

    /// A number from `low` up to `high`.
    float real(float low = 0, float high = 1);

    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

private:
    std::uint64_t state_;
};

} // namespace engine
