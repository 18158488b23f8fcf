#pragma once

#include "core/prelude.hpp"
#include "engine/storage/xml.hpp"

namespace pimbella::dressup {

/// The filter that lists the clothes of every country.
inline constexpr const char* kAllCountries = "all";

struct Picture {
    std::string file;
    Size size;
};

/// The front or the back of a garment, and where its centre lies on the model.
struct GarmentPart {
    Picture picture;
    Vec2 position;
};

struct Garment {
    std::string country;
    Picture thumbnail;
    std::optional<GarmentPart> front;
    std::optional<GarmentPart> back;

    bool isListedUnder(std::string_view filter) const { return filter == kAllCountries || filter == country; }
};

struct Category {
    std::string id;
    Picture icon;
    std::optional<Picture> selectedIcon;
    float offset = 0;              ///< Of the first thumbnail's top.
    float gap = 0;                 ///< Between thumbnails.
    std::vector<Garment> garments; ///< From the top of the column, which is the end of the file.
};

/// All the clothes, and where the closet shows them.
struct Catalogue {
    Box categoryColumn;
    float iconOffset = 0; ///< Of the first icon's centre.
    float iconGap = 0;    ///< From centre to centre.
    Box objectsColumn;
    std::vector<Category> categories;
};

/// Reads the `game` element of the room's file. An item with neither a front nor a back is left out.
Catalogue readCatalogue(const XmlNode& game);

/// One layer of her clothing: a category's id followed by "front" or "back".
using OutfitSlot = std::string;

enum class WithSound : bool { No, Yes };

struct SlotChange {
    OutfitSlot slot;
    std::optional<GarmentPart> part; ///< Nothing clears the slot.
    WithSound withSound = WithSound::No;
};

/// What putting a garment on does, in order. A dress replaces a shirt and trousers, and either of those a dress.
std::vector<SlotChange> changesToWear(const std::string& category, const Garment& garment);

} // namespace pimbella::dressup
