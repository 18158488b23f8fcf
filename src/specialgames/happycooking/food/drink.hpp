#pragma once

#include "specialgames/happycooking/food/taste.hpp"

namespace pimbella::cooking {

/// What the blender has made so far: the colour of each blended food, and the worst taste among them.
struct Drink {
    std::vector<Color> colors;
    std::optional<TasteId> taste;

    void add(Color color, TasteId foodTaste) {
        colors.push_back(color);
        taste = std::min(foodTaste, taste.value_or(foodTaste));
    }

    /// There is a drink to serve only once most of the jar's food is blended.
    std::optional<Color> servedColor(std::size_t foodsLeft) const {
        return colors.size() > foodsLeft ? std::optional(mean(colors)) : std::nullopt;
    }
};

} // namespace pimbella::cooking
