/*
 * Turns the room's XML into the catalogue of clothes, and works out which layers change when a
 * garment is put on. readCatalogue reads the two columns and hands each category element to
 * categoryOf, which builds its garments from a thumbnail and an optional front and back. Numbers
 * missing from the file fall back on defaults. changesToWear needs only a category id and a
 * garment, and leaves it to the caller to apply the changes.
 */
#include "specialgames/dressupgame/catalogue.hpp"

#include "specialgames/dressupgame/resources.hpp"

namespace pimbella::dressup {

namespace {

constexpr Size kDefaultColumn{100, 200};
constexpr float kDefaultThumbScale = 0.3F;

Vec2 positionOf(const XmlNode& element) {
    return {element.number("left", 0), element.number("top", 0)};
}

// The scale applies to both sides, and a missing width or height gives a size of zero.
Picture pictureOf(const XmlNode& element, const std::string& folder, float scale = 1) {
    return {folder + element.value(), {element.number("width", 0) * scale, element.number("height", 0) * scale}};
}

// The file gives a corner and a size, but a Box takes two corners: left 10 and width 100 make a
// right side of 110.
Box columnOf(const XmlNode& element) {
    const Vec2 corner = positionOf(element);
    return {corner.x, corner.y, corner.x + element.number("width", kDefaultColumn.width),
            corner.y + element.number("height", kDefaultColumn.height)};
}

std::optional<GarmentPart> partOf(const XmlNode& element, const std::string& folder) {
    if (!element) return std::nullopt;
    return GarmentPart{pictureOf(element, folder, element.number("scalefactor", 1)), positionOf(element)};
}

// The size comes from the front, or from the back if there is no front, times the thumbnail scale:
// a part of 200 by 400 shrinks to 60 by 120 at the default 0.3. The part's own scalefactor plays
// no role here. An explicit thumbwidth or thumbheight replaces just that side.
Picture thumbnailOf(const XmlNode& item, const std::string& folder) {
    const XmlNode part = item.child("front") ? item.child("front") : item.child("back");
    const Picture shrunk = pictureOf(part, folder, item.number("thumbscale", kDefaultThumbScale));
    const auto own = item.attribute("thumbnail");
    // The item's own thumbnail is looked up in the thumbs subfolder; otherwise the full picture of
    // the part is used, drawn smaller.
    return {own ? folder + "thumbs/" + *own : shrunk.file,
            {item.number("thumbwidth", shrunk.size.width), item.number("thumbheight", shrunk.size.height)}};
}

Category categoryOf(const XmlNode& element) {
    Category category{.id = element.text("id"),
                      .icon = pictureOf(element.child("icon"), inRoomFolder()),
                      .offset = element.number("offset", 0),
                      .gap = element.number("gap", 0)};
    if (const XmlNode icon = element.child("selectedicon")) category.selectedIcon = pictureOf(icon, inRoomFolder());

    const XmlNode items = element.child("items");
    const std::string folder = inResources(items.text("path"));
    for (const XmlNode& item : items.children("item")) {
        Garment garment{item.text("country"), thumbnailOf(item, folder), partOf(item.child("front"), folder),
                        partOf(item.child("back"), folder)};
        if (garment.front || garment.back) category.garments.push_back(std::move(garment));
    }
    std::ranges::reverse(category.garments);
    return category;
}

} // namespace

Catalogue readCatalogue(const XmlNode& game) {
    const XmlNode icons = game.child("categoryscrollview");
    Catalogue catalogue{.categoryColumn = columnOf(icons),
                        .iconOffset = icons.number("offset", 0),
                        .iconGap = icons.number("gap", 0),
                        .objectsColumn = columnOf(game.child("objectsscrollview"))};
    for (const XmlNode& element : game.child("categories").children("category")) {
        catalogue.categories.push_back(categoryOf(element));
    }
    return catalogue;
}

// Slots that conflict are cleared before the new layers are set. A shirt clears dressesfront and
// dressesback, then sets shirtsback and shirtsfront; a category outside these three clears nothing
// else.
std::vector<SlotChange> changesToWear(const std::string& category, const Garment& garment) {
    std::vector<SlotChange> changes;
    if (category == "dresses") changes = {{"shirtsfront"}, {"pantsfront"}};
    if (category == "shirts" || category == "pants") changes = {{"dressesfront"}, {"dressesback"}};
    // Both layers are set even when the garment lacks one, so the empty part clears what the
    // previous garment left there. Only the front asks for the sound, so it is asked for once per
    // garment.
    changes.push_back({category + "back", garment.back});
    changes.push_back({category + "front", garment.front, WithSound::Yes});
    return changes;
}

} // namespace pimbella::dressup
