/*
 * Reads the table of stickers and judges gestures on the strip.
 */
#include "specialgames/stickers/sticker.hpp"

namespace pimbella::stickers {

namespace {
constexpr float kDecidingDistance = 7;
constexpr float kSteepest = 0.5F; ///< Across over up: anything flatter scrolls.
constexpr float kHighestPage = 1000;
} // namespace

std::vector<StickerEntry> parseStickers(const XmlNode& root) {
    std::vector<StickerEntry> entries;
    for (const XmlNode& item : root.children("item")) {
        // Clamped while still a float, because converting one that int cannot hold is undefined.
        entries.push_back({.id = item.text("id"),
                           .size = {item.number("width", 0), item.number("height", 0)},
                           .page = static_cast<int>(std::clamp(item.number("page", 0), 0.0F, kHighestPage)),
                           .spot = {item.number("left", 0), item.number("top", 0)}});
    }
    return entries;
}

// Adds up absolute movement, so going back and forth counts as travel and does not cancel out. A
// total of 6 across and 8 up is a scroll, as 6 exceeds 4; 3 across and 8 up is a pull.
StripGesture::Kind StripGesture::moveTo(Vec2 finger) {
    pDirection += {std::abs(finger.x - pLastPosition.x), std::abs(finger.y - pLastPosition.y)};
    pLastPosition = finger;
    if (pDirection.length() < kDecidingDistance) return Kind::Undecided;
    return pDirection.x > pDirection.y * kSteepest ? Kind::Scroll : Kind::Pull;
}

} // namespace pimbella::stickers
