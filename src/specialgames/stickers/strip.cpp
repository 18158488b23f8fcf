/*
 * Keeps earned stickers in a scrolling row and lets a finger drag them out. Each slot remembers
 * its sticker's place in the row, and the sticker's parent tells whether it is still there or in
 * the drag layer. A touch goes through follow, which scrolls, pulls out or drags; on release the
 * drop handler decides between closing the gap and returning the sticker.
 */
#include "specialgames/stickers/strip.hpp"

namespace pimbella::stickers {

namespace {
constexpr ScrollViewOptions kView{
    .size = {762, 136}, .axes = ScrollAxes::Horizontal, .padding = {.left = 15, .right = 15}, .background = kWhite};
constexpr float kFirstLeft = 40;
constexpr float kGap = 30;
} // namespace

Strip::Strip(Engine& engine, Group& dragLayer, DropHandler onDrop)
    : ScrollView(engine, kView), dragLayer(dragLayer), onDrop(std::move(onDrop)) {}

float Strip::rightEnd() const {
    return slots.empty() ? 0 : slots.back().pOriginal.x + slots.back().sticker->entry.size.width / 2;
}

void Strip::append(const StickerEntry& entry) {
    const float left = slots.empty() ? kFirstLeft : rightEnd() + kGap;
    auto& sticker = content().add<Sticker>(entry);
    sticker.moveTo({left + entry.size.width / 2, kView.size.height / 2});
    // The slot is looked up at each touch, since appending and erasing move the slots about and a
    // stored iterator would go stale.
    sticker.onTouch([this, &sticker](const Touch& touch) {
        onTouchSticker(std::ranges::find(slots, &sticker, &Slot::sticker), touch);
        return true;
    });
    slots.push_back({.sticker = &sticker, .pOriginal = sticker.position()});
    // Stated, so that the row does not slide while its last sticker is out.
    setScrollSize({rightEnd(), kView.size.height});
}

void Strip::onTouchSticker(Slots::iterator slot, const Touch& touch) {
    Sticker& sticker = *slot->sticker;
    if (touch.began()) {
        sticker.toFront().takeFocus(touch);
        slot->fingerId = touch.id;
        slot->gesture = StripGesture(touch.position);
        slot->grip = touch.position - sticker.contentPosition();
    }
    if (touch.id != slot->fingerId || !sticker.hasFocus(touch)) return;
    if (touch.moved()) follow(*slot, touch);
    // A finger lifted while the sticker is still in the row has dropped nothing.
    if (!touch.released() || holds(sticker)) return;

    if (onDrop(sticker)) {
        sticker.clearListeners();
        // Erases the slot, so neither it nor its iterator may be used afterwards.
        return arrangeScrollView(slot);
    }
    content().insert(sticker);
    sticker.moveTo(slot->pOriginal);
}

void Strip::follow(Slot& slot, const Touch& touch) {
    Sticker& sticker = *slot.sticker;
    if (!holds(sticker)) {
        sticker.moveTo(touch.position - slot.grip);
        return;
    }
    const StripGesture::Kind kind = slot.gesture.moveTo(touch.position);
    if (kind == StripGesture::Kind::Scroll) takeOver(touch);
    if (kind != StripGesture::Kind::Pull) return;
    dragLayer.insertKeepingPlace(sticker.cancelTweens()); // It may still be sliding to close a gap.
    // Measured afresh, because the first grip was taken against the content position and the
    // sticker now moves in the drag layer's coordinates.
    slot.grip = touch.position - sticker.position();
}

// The next sticker takes over the vacated centre and the rest keep their distances: with centres
// at 90, 200 and 330, removing the first shifts the others by 110, to 90 and 220.
void Strip::arrangeScrollView(Slots::iterator placed) {
    const float gapX = placed->pOriginal.x;
    const auto next = slots.erase(placed);
    const float shift = next == slots.end() ? 0 : next->pOriginal.x - gapX;
    for (Slot& slot : std::span(next, slots.end())) {
        slot.pOriginal.x -= shift;
        // One that another finger has pulled out is left alone, but its updated place is where it
        // will return.
        if (holds(*slot.sticker)) slot.sticker->tween({.x = slot.pOriginal.x, .time = 300ms, .ease = inOutQuad});
    }
    setScrollSize({rightEnd(), kView.size.height});
}

} // namespace pimbella::stickers
