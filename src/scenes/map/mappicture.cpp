#include "scenes/map/mappicture.hpp"

#include "core/booksystem/objectfromxml.hpp"
#include "scenes/map/continents.hpp"

namespace pimbella::map {

namespace {

constexpr int kColumns = 4;
constexpr int kTiles = 12;
constexpr float kTileSide = 1024;

FileRef tileFile(const char* look, int index) {
    return fmt::format("{}{}{}.png", kFolder, look, index + 1);
}

/// Measured from the map's top-left corner. The last column and the last row are cut short.
Box tileBox(int index) {
    const auto [row, column] = std::div(index, kColumns);
    const Vec2 corner = Vec2{static_cast<float>(column), static_cast<float>(row)} * kTileSide;
    return Box{corner.x, corner.y, corner.x + kTileSide, corner.y + kTileSide}.intersection(
        {0, 0, kMapSize.width, kMapSize.height});
}

// What appears is quicker than what goes, so that little shows through in between.
void fadeIn(Group& group) {
    group.cancelTweens().tween({.alpha = 1, .time = 200ms});
}

void fadeOut(Group& group) {
    group.cancelTweens().tween({.alpha = 0, .time = 300ms});
}

} // namespace

MapPicture::MapPicture(Engine& engine, App& app)
    : Group(engine), plain(addGroup()), detailed(addGroup()), names(addGroup()) {
    moveTo(Box::centred(kMapSize).pointAt(kTopLeft));
    detailed.alpha = 0;

    for (int i = 0; i < kTiles; ++i) {
        const Box box = tileBox(i);
        plain.addImage(tileFile("map", i), box.size(), box.centre());
        const Image& tile = detailed.addImage(tileFile("detailedmap", i), box.size(), box.centre());
        if (tile.loaded()) tile.fill.texture->mayUseMipmaps = false;
    }

    for (const XmlNode& item : loadXml(engine.files, std::string(kFolder) + "namessimplified.xml").children("item")) {
        newObjectFromXML(app, item, names);
    }
}

Need MapPicture::need() {
    // The plain look is seen from the whole world's view on. The detailed one is seen small only in passing, as it
    // fades in while the map zooms, so it has no mipmaps.
    Need need;
    for (int i = 0; i < kTiles; ++i) {
        const Size full = tileBox(i).size();
        need.picture(tileFile("map", i), Size{full.width * kMinimumScale, full.height * kMinimumScale});
        need.picture(tileFile("detailedmap", i));
    }
    return need;
}

void MapPicture::showDetailedMap() {
    fadeOut(plain);
    fadeOut(names);
    fadeIn(detailed);
}

void MapPicture::hideDetailedMap() {
    fadeIn(plain);
    fadeIn(names);
    fadeOut(detailed);
}

} // namespace pimbella::map
