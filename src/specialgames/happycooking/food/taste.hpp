#pragma once

#include "core/prelude.hpp"

#include <array>

namespace pimbella::cooking {

/// What can be done to a food: cooking it, and the five condiments.
enum class Property { CookingTime, Pepper, Salt, Mayo, Ketchup, Mustard };

/// An amount of each property.
struct CookingRecord {
    std::array<double, 6> amounts{};

    double& operator[](Property property) { return amounts[static_cast<std::size_t>(property)]; }
    double operator[](Property property) const { return amounts[static_cast<std::size_t>(property)]; }
};

/// Between what a food tastes good.
struct Limits {
    double minCookingTime = 0;
    CookingRecord most{{100, 100, 100, 1000000, 1000000, 1000000}};
};

/// Worst first.
enum class TasteId { No, Hot, Uneatable, StrangeTaste, BadTaste, Sour, Delicious, GoodTaste };

/// The character's reactions, by `TasteId`.
inline constexpr std::array kTasteNames{"no",       "hot",  "uneatable", "strangetaste",
                                        "badtaste", "sour", "delicious", "goodtaste"};

constexpr const char* nameOf(TasteId taste) {
    return kTasteNames[static_cast<std::size_t>(taste)];
}

/// Where several tastes fit, one is drawn afresh on every call.
TasteId judgeTaste(const CookingRecord& record, const Limits& limits, Random& random);

/// The taste of something that does not belong: too much sauce, or salt in a drink.
TasteId spoiledTaste(Random& random);

} // namespace pimbella::cooking
