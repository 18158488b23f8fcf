/*
 * Keeps a queue of images per slot so that old and new pieces can overlap while they cross-fade. A
 * change puts the new image, or a null for none, at the front, starts the fade of the former one
 * and restacks the model. When that fade ends, flushBuffer trims the queue to its front entry.
 */
#include "specialgames/dressupgame/outfit.hpp"

namespace pimbella::dressup {

namespace {

// Slots and the model's own items, back to front. Whatever is not listed stays behind all of them.
constexpr const char* kStackingOrder[] = {
    "complementsback", "hatsback",  "dressesback", "modelbody",        "shoesfront", "pantsfront",   "shirtsfront",
    "dressesfront",    "modelhead", "eyes",        "complementsfront", "hatsfront",  "dressemitter",
};

// Counted from the change, the new piece is opaque at 800 ms and the old one fades from 600 to 900
// ms, so the two overlap.
constexpr Millis kFadeInDelay = 300ms;
constexpr Millis kFadeInTime = 500ms;
constexpr Millis kFadeOutDelay = 600ms;
constexpr Millis kFadeOutTime = 300ms;

} // namespace

void Outfit::change(const OutfitSlot& slot, const std::optional<GarmentPart>& part) {
    Entries& entries = pComplements[slot];
    Image* worn = entries.empty() ? nullptr : entries.front().get();
    if (worn == nullptr && !part) return;

    entries.emplace_front(part ? &fadeIn(*part) : nullptr);
    if (worn != nullptr) {
        worn->tween({.alpha = 0, .time = kFadeOutTime, .delay = kFadeOutDelay, .onComplete = [&entries] {
                         flushBuffer(entries);
                     }});
    }
    correctZIndex();
}

void Outfit::clear() {
    for (const auto& [slot, entries] : pComplements) {
        for (const Handle<Image>& image : entries) image.remove();
    }
    pComplements.clear();
}

Image& Outfit::fadeIn(const GarmentPart& part) {
    Image& image = model.addImage(part.picture.file, part.picture.size, part.position);
    image.alpha = 0;
    image.tween({.alpha = 1, .time = kFadeInTime, .delay = kFadeInDelay});
    return image;
}

void Outfit::flushBuffer(Entries& entries) {
    // After two quick changes the queue is C, B, A; when A has faded, B goes with it and C stays.
    for (; entries.size() > 1; entries.pop_back()) entries.back().remove();
}

// Each toFront goes above the earlier ones, so the last name ends on top. Queues are walked from
// the back, which leaves the newest piece above those fading out.
void Outfit::correctZIndex() {
    for (const char* name : kStackingOrder) {
        if (const auto slot = pComplements.find(name); slot != pComplements.end()) {
            for (auto image = slot->second.rbegin(); image != slot->second.rend(); ++image) {
                if (*image) (*image)->toFront();
            }
        } else if (DisplayObject* item = model.object(name)) {
            item->toFront();
        }
    }
}

} // namespace pimbella::dressup
