/*
 * Collects the files that the content's own data refers to and enters them in the inventory as
 * needed. needWhatTheDataNames passes the inventory through one function per kind of data: the
 * geography book, food, clothes, the reserve's menu and templates, and last the JSON files of
 * rigs, emitters and fonts. Where the app has a reader for the data, that reader is used, so a
 * name is resolved here as it is in the game. Each entry carries the source that named it, for the
 * report on absent files.
 */
#include "content/inventory.hpp"
#include "content/openedfiles.hpp"
#include "core/libs/particledesigner.hpp"
#include "engine/storage/json.hpp"
#include "specialgames/animalreserve/animalreservehelper.hpp"
#include "specialgames/animalreserve/folders.hpp"
#include "specialgames/animalreserve/model/catalogue.hpp"
#include "specialgames/animalreserve/templates.hpp"
#include "specialgames/dressupgame/catalogue.hpp"
#include "specialgames/dressupgame/resources.hpp"
#include "specialgames/happycooking/food/catalogue.hpp"

namespace pimbella {

namespace {

constexpr const char* kBook = "books/geography/scenes_nomap.xml";

/// What the book asks for only once a game has been won.
void needRewardsOfTheBook(Inventory& inventory, const XmlNode& element) {
    // Either attribute may be missing from an element, and then asks for nothing. Naming the
    // English file is enough, as the inventory extends it to the other languages.
    for (const char* attribute : {"continent", "secondcontinent"}) {
        if (const auto id = element.attribute(attribute)) inventory.need("resource/speech/en/" + *id + ".mp3", kBook);
    }
    for (const XmlNode& item : element.child("hiddenitems").children("item")) {
        inventory.need("books/geography/" + item.value(), kBook);
    }
    // The rewards may sit at any depth, so every element is visited.
    for (const XmlNode& child : element.children()) needRewardsOfTheBook(inventory, child);
}

void needClothes(Inventory& inventory, const Files& files) {
    const XmlNode room = loadXml(files, dressup::inRoomFolder("dressingroom.xml"));
    const auto need = [&](const std::string& file) { inventory.need(file, "dressingroom.xml"); };
    need(fmt::format("resource/speech/en/{}.mp3", dressup::kAllCountries));
    for (const dressup::Category& category : dressup::readCatalogue(room.child("game")).categories) {
        for (const dressup::Garment& garment : category.garments) {
            need(garment.thumbnail.file);
            need(flagThumb(garment.country));
            need("resource/speech/en/" + garment.country + ".mp3");
            // A garment may have a front, a back or both, and each is asked for just where it
            // exists.
            if (garment.front) need(garment.front->picture.file);
            if (garment.back) need(garment.back->picture.file);
        }
    }
    for (const XmlNode& sound : room.child("model").child("sounds").children("sound")) {
        // Each sound is needed twice under the same name, once in the game's own folder and once
        // among the shared speech.
        need("specialgames/dressupgame/speech/" + sound.value());
        need("resource/speech/en/" + sound.value());
    }
}

/// The tile of a path for each way in which it can have neighbours.
void needPathTiles(Inventory& inventory, const std::string& path) {
    using namespace reserve;
    constexpr Cell kMiddle{5, 5};
    // Each bit of `sides` stands for one direction, so the loop runs through every combination of
    // neighbours, from none to all. The value 5, binary 101, puts the path in the first and third
    // directions. Different combinations may resolve to the same file, which the inventory keeps
    // once.
    for (unsigned sides = 0; sides < 1U << kDirections.size(); ++sides) {
        Grid grid;
        for (std::size_t i = 0; i < kDirections.size(); ++i) {
            if ((sides >> i & 1U) != 0) grid[neighbour(kMiddle, kDirections[i])].terrain = {path, "", true};
        }
        inventory.need(inTerrains(resolvePathFile(grid, kMiddle, path)), "the joins of " + path);
    }
}

void needReserveMenu(Inventory& inventory, const Files& files) {
    using namespace reserve;
    const Catalogue catalogue = loadCatalogue(files);
    for (const Catalogue::Page& page : catalogue.pages) {
        for (const auto& [item, icon] : page.entries) {
            inventory.need(fileOf(item), "menu.xml");
            if (icon) inventory.need(inImages(*icon), "menu.xml");
            if (item.isTerrain) inventory.need(inTerrains(item.id + ".png"), "menu.xml");
            // A path has joins besides the plain tile asked for above.
            if (item.ispath) needPathTiles(inventory, item.id);
        }
    }
    for (const Catalogue::Swatch& swatch : catalogue.terrains) {
        inventory.need(inTerrains(swatch.file), "menu.xml");
        // A swatch without an icon of its own is shown by the picture named after its id.
        inventory.need(inTerrains(swatch.icon.value_or(swatch.id + ".png")), "menu.xml");
    }
}

void needReserveTemplate(Inventory& inventory, const Files& files, const std::string& id) {
    using namespace reserve;
    const std::string file = fmt::format("{}animalreserve_{}.json", kFolder, id);
    inventory.need(file, "the list of landscapes");
    // A file that cannot be read or parsed becomes an empty Json, so that it ends in the same
    // report as one that is no reserve.
    const auto data = parseReserve(loadJson(files, file).value_or(Json()));
    if (!data) return files.log().missing(file, "not a reserve");
    // Goes through every cell of the map, so terrain used in a single cell is found too.
    for (const Cell cell : allCells()) inventory.need(inTerrains(data->pMapData[cell].terrain.file), file);
    for (const SavedItem& item : data->pItems) inventory.need(fileOf(item.itemData), file);
}

void needSoundsOfEvents(Inventory& inventory, const Json& rig, const std::string& file) {
    for (const Json& animation : memberOf(rig, "animations")) {
        for (const Json& event : memberOf(animation, "events")) {
            // Other events carry no sound to look for.
            if (textOf(event, "name") != "playFX") continue;
            inventory.need("resource/common/sound/" + textOf(event, "string") + ".mp3", file);
        }
    }
}

void needPartsOfRigsAndEmitters(Inventory& inventory, Engine& engine) {
    // Goes through the files that are there, not those already needed, so a rig's parts are
    // checked even if nothing names the rig itself.
    for (const std::string& file : inventory.present) {
        if (!file.ends_with(".json")) continue;
        // Keeps the slash: "a/b/rig.json" gives "a/b/". Without any slash, npos + 1 wraps to 0 and
        // the folder is empty.
        const std::string folder = file.substr(0, file.rfind('/') + 1);
        const Json json = parseJson(engine.files.read(file).value_or("")).value_or(Json());
        if (json.contains("bones")) {
            // Lives for one rig, so its names are the files opened by this load alone. It must be
            // gone before the next one is made, as there can be one listener at a time.
            const OpenedFiles opened;
            engine.skeletons.load({.skeletonFile = file, .imagesPath = folder});
            for (const std::string& part : opened.names()) {
                // Loading opens the rig's own file as well; entering it would let every rig name
                // itself and never count as unnamed.
                if (part != file) inventory.need(part, file);
            }
            needSoundsOfEvents(inventory, json, file);
        } else if (json.contains("textureFileName")) {
            if (const auto emitter = loadEmitterConfig(engine.files, file)) inventory.need(emitter->texture.name, file);
        } else if (file.ends_with("/fonts.json")) {
            // The font table lists names relative to its own folder.
            for (const Json& font : json) inventory.need(folder + font.get<std::string>(), file);
        }
    }
}

} // namespace

void needWhatTheDataNames(Inventory& inventory, App& app) {
    const Files& files = app.engine.files;
    needRewardsOfTheBook(inventory, loadXml(files, kBook));
    for (const cooking::CatalogueItem& food : cooking::readCatalogue(files)) {
        inventory.need(cooking::foodFile(food.id).name, "food.xml");
    }
    needClothes(inventory, files);
    needReserveMenu(inventory, files);
    needReserveTemplate(inventory, files, "empty");
    for (const auto& landscape : reserve::kTemplates) needReserveTemplate(inventory, files, landscape.id);

    needPartsOfRigsAndEmitters(inventory, app.engine);
}

} // namespace pimbella
