#pragma once

#include "engine/widgets/scrollview.hpp"
#include "specialgames/stickers/sticker.hpp"

namespace pimbella::stickers {

/// The row in which earned stickers wait. A flat swipe scrolls it; a steep one pulls a sticker out, which then follows
/// the finger until it is dropped.
class Strip : public ScrollView {
public:
    /// Answers whether the sticker stays where it was dropped; else it goes back to its place in the row.
    using DropHandler = std::function<bool(Sticker&)>;

    /// A sticker that is pulled out moves into `dragLayer`, whose coordinates are the screen's.
    Strip(Engine& engine, Group& dragLayer, DropHandler onDrop);

    /// At the right end.
    void append(const StickerEntry& entry);

private:
    struct Slot {
        Sticker* sticker;
        Vec2 pOriginal; ///< Its place in the row.
        StripGesture gesture;
        int fingerId = 0; ///< Of several fingers, the latest holds the sticker.
        Vec2 grip;
    };
    using Slots = std::vector<Slot>;

    void onTouchSticker(Slots::iterator slot, const Touch& touch);
    void follow(Slot& slot, const Touch& touch);
    void arrangeScrollView(Slots::iterator placed);
    bool holds(const Sticker& sticker) const { return sticker.parent() == &content(); }
    float rightEnd() const;

    Group& dragLayer;
    DropHandler onDrop;
    Slots slots;
};

} // namespace pimbella::stickers
