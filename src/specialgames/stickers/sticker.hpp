#pragma once

#include "core/prelude.hpp"
#include "engine/storage/xml.hpp"

namespace pimbella::stickers {

inline constexpr const char* kFolder = "specialgames/stickers/images/";

/// A row of the album's table.
struct StickerEntry {
    std::string id;
    Size size;
    int page = 0;
    Vec2 spot; ///< In the design area.

    FileRef picture() const { return kFolder + id + ".png"; }
};

std::vector<StickerEntry> parseStickers(const XmlNode& root);

/// Tells what a finger on a sticker in the strip is after, from how far it has travelled along each axis.
class StripGesture {
public:
    enum class Kind { Undecided, Scroll, Pull };

    StripGesture() = default;
    explicit StripGesture(Vec2 start) : pLastPosition(start) {}

    Kind moveTo(Vec2 finger);

private:
    Vec2 pLastPosition;
    Vec2 pDirection;
};

/// A sticker that the child has earned.
class Sticker : public Image {
public:
    Sticker(Engine& engine, StickerEntry entry) : Image(engine, entry.picture(), entry.size), entry(std::move(entry)) {}

    const StickerEntry entry;
};

} // namespace pimbella::stickers
