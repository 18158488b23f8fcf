/*
 * Judges a food by testing its cooking time and condiments in a fixed order, where the first fault
 * found decides the taste. Only a food that passes every test draws one of the good tastes.
 */
#include "specialgames/happycooking/food/taste.hpp"

namespace pimbella::cooking {

namespace {

using enum TasteId;

/// Beyond this much pepper, salt or cooking, a food's own limits no longer matter.
constexpr double kFarTooMuch = 140;

constexpr std::array kTooPeppery{BadTaste, Uneatable, Sour, StrangeTaste};
constexpr std::array kOverdone{BadTaste, Sour, StrangeTaste};
constexpr std::array kSpoiled{BadTaste, StrangeTaste, Uneatable};
constexpr std::array kGood{Delicious, GoodTaste};

} // namespace

TasteId judgeTaste(const CookingRecord& record, const Limits& limits, Random& random) {
    using enum Property;
    // Strictly more: salt of exactly 100 still passes a limit of 100.
    const auto tooMuch = [&](Property property) { return record[property] > limits.most[property]; };

    if (record[CookingTime] < limits.minCookingTime) return No;
    if (record[Pepper] > kFarTooMuch) return Hot;
    if (tooMuch(Pepper)) return random.pick(kTooPeppery);
    // Salt is judged before overcooking. With a limit of 100, an amount of 120 draws from
    // `kOverdone`, and 150 is `Uneatable`.
    for (const Property property : {Salt, CookingTime}) {
        if (record[property] > kFarTooMuch) return Uneatable;
        if (tooMuch(property)) return random.pick(kOverdone);
    }
    if (tooMuch(Mayo) || tooMuch(Ketchup) || tooMuch(Mustard)) return spoiledTaste(random);
    return random.pick(kGood);
}

TasteId spoiledTaste(Random& random) {
    return random.pick(kSpoiled);
}

} // namespace pimbella::cooking
