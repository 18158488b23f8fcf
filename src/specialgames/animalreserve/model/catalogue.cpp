/*
 * Turns the menu's XML into pages of placeable items and a separate list of terrain swatches. Each
 * group becomes a page, whose id decides how its entries find their icons and whether they count
 * as terrain. Missing attributes become defaults or empty optionals.
 */
#include "specialgames/animalreserve/model/catalogue.hpp"

#include "core/helpers.hpp"
#include "engine/storage/json.hpp"
#include "specialgames/animalreserve/folders.hpp"

namespace pimbella::reserve {

namespace {

std::optional<int> wholeNumber(const XmlNode& element, std::string_view name) {
    // Clamping comes before the cast, because converting a float beyond the range of int is
    // undefined. Fractions are cut off: 2.9 becomes 2.
    const auto number = element.number(name);
    return number ? std::optional(static_cast<int>(std::clamp(*number, -1e6F, 1e6F))) : std::nullopt;
}

Catalogue::Picture parsePicture(const XmlNode& element) {
    return {element.value(), {element.number("width", 0), element.number("height", 0)}};
}

Catalogue::Entry parseEntry(const XmlNode& element, const std::string& folder, const Catalogue::Page& page) {
    // Any type other than "image" counts as a skeleton. A shape that is missing or cannot be
    // parsed ends as an empty footprint, which covers no cells.
    ItemData item{.id = element.text("id"),
                  .path = folder,
                  .file = element.text("file"),
                  .itemType = element.text("type") == "image" ? ItemType::Image : ItemType::Spine,
                  .width = element.number("width"),
                  .height = element.number("height"),
                  .anchor = {element.number("anchorx", 0.5F), element.number("anchory", 0.5F)},
                  .shape = parseFootprint(parseJson(element.text("shape")).value_or(Json())).value_or(Footprint{}),
                  .follow = element.attribute("follow"),
                  .animaltype = element.attribute("animaltype"),
                  .numanimations = wholeNumber(element, "numanimations"),
                  .foreditorsonly = wholeNumber(element, "foreditorsonly"),
                  .isTerrain = page.id == "terrains",
                  .ispath = element.text("ispath") == "true"};

    // On pages of animals or characters the icon's name comes from the id, as "lion" gives
    // "lionicon.png", and an icon attribute is ignored. Elsewhere the attribute counts, then an
    // image's own file; a skeleton may end up with none.
    auto icon = page.showsAnimals() ? item.id + "icon.png" : element.attribute("icon");
    if (!icon && item.itemType == ItemType::Image) icon = item.file;
    // Comes after the fallbacks so that each kind of name gets the folder. The two are joined as
    // they are, so the folder must bring its own slash.
    if (icon) icon->insert(0, folder);
    return {std::move(item), std::move(icon)};
}

Catalogue::Page parsePage(const XmlNode& group) {
    // The page's id must be set before the entries are parsed, since parseEntry() reads it.
    Catalogue::Page page{group.text("id"), parsePicture(group.child("icon")),
                         parsePicture(group.child("iconselected"))};
    const XmlNode elements = group.child("elements");
    for (const XmlNode& element : elements.children("element")) {
        page.entries.push_back(parseEntry(element, elements.text("path"), page));
    }
    return page;
}

} // namespace

bool Catalogue::Page::showsAnimals() const {
    return contains(id, "animals") || contains(id, "characters");
}

Catalogue parseCatalogue(const XmlNode& menu) {
    Catalogue catalogue;
    for (const XmlNode& group : menu.child("groups").children("group")) catalogue.pages.push_back(parsePage(group));
    for (const XmlNode& terrain : menu.child("terrains").children("terrain")) {
        // Unlike an entry's icon, a swatch's is kept as written, with no folder put before it.
        catalogue.terrains.push_back(
            {terrain.text("id"), terrain.text("file"), terrain.text("ispath") == "true", terrain.attribute("icon")});
    }
    return catalogue;
}

Catalogue loadCatalogue(const Files& files) {
    return parseCatalogue(loadXml(files, inImages("menu/menu.xml")));
}

} // namespace pimbella::reserve
