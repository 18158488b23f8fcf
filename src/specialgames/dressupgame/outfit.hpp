#pragma once

#include "core/booksystem/scenelayer.hpp"
#include "specialgames/dressupgame/catalogue.hpp"

#include <deque>

namespace pimbella::dressup {

/// The clothes on the model, slot by slot. A new piece fades in over the old one, which then fades away.
class Outfit {
public:
    explicit Outfit(SceneLayer& model) : model(model) {}

    /// Puts a part on a slot, or clears the slot.
    void change(const OutfitSlot& slot, const std::optional<GarmentPart>& part);

    /// Takes everything off at once.
    void clear();

private:
    /// The latest first: that one is worn, the older ones are fading out. Null stands for a cleared slot.
    using Entries = std::deque<Handle<Image>>;

    Image& fadeIn(const GarmentPart& part);
    static void flushBuffer(Entries& entries);
    void correctZIndex();

    SceneLayer& model;
    std::map<OutfitSlot, Entries> pComplements;
};

} // namespace pimbella::dressup
