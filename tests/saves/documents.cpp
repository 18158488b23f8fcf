/*
 * Makes, reads and replaces the documents that the save tests work on. The saves of everySave run
 * one after another on one app, each building on the files that those before it left, and
 * documentsOfAChild returns the result as bytes by name. playEverythingThatSaves goes through the
 * real screens instead, and copes both with saved reserves and with none.
 */
#include "saves/documents.hpp"

#include "engine/storage/json.hpp"
#include "specialgames/animalreserve/reservefile.hpp"
#include "specialgames/animalreserve/savedgamesmanager.hpp"
#include "specialgames/dressupgame/savedpicturesmanager.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pimbella {

namespace fs = std::filesystem;

namespace {

void takePhoto(App& app) {
    // A random shade makes it likely that two photos differ in their bytes.
    const auto grey = static_cast<std::uint8_t>(app.engine.random.between(0, 255));
    dressup::SavedPicturesManager(app.engine).savePicture({64, 64, {grey, grey, grey, 255}});
}

void deletePhoto(App& app) {
    dressup::SavedPicturesManager photos(app.engine);
    // Throws when no photo is listed, so a photo must have been taken first.
    photos.deletePicture(photos.getPictures().at(0));
}

void createReserve(App& app) {
    // Loading with empty parameters is what creates a new reserve here.
    reserve::load(app.engine.files, {}, app.engine.device.seconds());
}

void changeReserve(App& app) {
    reserve::ReserveData data;
    data.pMapData[{1, 1}].terrain = {"water", "water.png"};
    const reserve::SavedGamesManager list(app.engine.files);
    // Reserve 1 must already be listed, since the result of the lookup is used unchecked. Its file
    // is overwritten with a map of a single water cell.
    reserve::ReserveFile(app.engine.files, list.getGameById(1)->first).save(data);
}

void deleteReserve(App& app) {
    reserve::SavedGamesManager list(app.engine.files);
    // Needs the second reserve. Deleting that one leaves reserve 1 listed, with its changed map.
    std::ignore = list.deleteGame(list.getGameById(2)->first);
}

void playTheReserve(Driver& driver) {
    driver.gotoScene(scene::kSelectReserve);
    driver.waitForScene(scene::kSelectReserve);
    // With a saved reserve its avatar is tapped; with none, the app goes on by itself to the
    // screen that creates one.
    if (driver.sees({.file = "savedgames/avatar"})) {
        driver.tap({.file = "savedgames/avatar"});
    } else {
        driver.waitForScene(scene::kCreateReserve);
        driver.tap({.file = "selectbutton"});
    }
    driver.waitForScene(scene::kAnimalReserve);
    driver.wait(1s);
    driver.suspend();
}

void playTheDressingRoom(Driver& driver) {
    driver.gotoScene(scene::kDressingRoom);
    driver.waitForScene(scene::kDressingRoom);
    driver.tap({.item = "camerabutton"});
    driver.wait(3s); // whether a photo comes of it is up to the disk
    // Done whether or not a photo was made, so that the album button can be tapped either way.
    driver.engine().scenes.hideOverlay();
    driver.tap({.item = "albumbutton"});
    driver.waitFor({.file = "albumbackground"});
}

} // namespace

Documents documentsIn(const std::string& directory) {
    Documents documents;
    for (const fs::path& file : fs::directory_iterator(directory)) {
        // A new stream for each file, because copying an empty file sets the stream's fail bit,
        // which would spoil the files after it.
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        documents[file.filename()] = bytes.str();
    }
    return documents;
}

void replaceDocuments(const std::string& directory, const Documents& documents) {
    // Clearing the directory first also removes files that the new set does not name, such as
    // leftover drafts.
    fs::remove_all(directory);
    fs::create_directory(directory);
    for (const auto& [name, bytes] : documents) std::ofstream(fs::path(directory) / name, std::ios::binary) << bytes;
}

// The order matters: deleting a photo needs one taken before, and changing or deleting a reserve
// needs ids 1 and 2 to exist by then.
std::vector<Save> everySave() {
    return {
        {"options", [](App& app) { app.gConfig.setMusicOn(false); }},
        {"a finished country", [](App& app) { app.gProgressManager.completeGame("peru"); }},
        {"a placed sticker", [](App& app) { app.gProgressManager.placeSticker("peru"); }},
        {"the empty list of photos", [](App& app) { dressup::SavedPicturesManager(app.engine).load(); }},
        {"a photo", takePhoto},
        {"a second photo", takePhoto},
        {"a deleted photo", deletePhoto},
        {"the empty list of reserves", [](App& app) { const reserve::SavedGamesManager list(app.engine.files); }},
        {"a new reserve", createReserve},
        {"a changed reserve", changeReserve},
        {"a second reserve", createReserve},
        {"a deleted reserve", deleteReserve},
    };
}

Documents documentsOfAChild() {
    const Driver driver({.startScene = scene::kCopyright});
    for (const Save& save : everySave()) save.run(driver.app());
    return documentsIn(driver.options().documents);
}

std::vector<std::string> listedFiles(const Documents& documents) {
    std::vector<std::string> files;
    const auto add = [&](const char* list, const std::string& before, const char* after) {
        // A list that is missing or cannot be parsed counts as empty and adds no names.
        const Json entries = parseJson(documents.contains(list) ? documents.at(list) : "").value_or(Json());
        for (const auto& entry : entries.items()) files.push_back(before + entry.key() + after);
    };
    add("fotoalbum.json", "", "");
    // Here the keys are only part of the file name: a key of 5 would give animalreserve5.json.
    add("animalreservesavedgames.json", "animalreserve", ".json");
    return files;
}

void playEverythingThatSaves(Driver& driver) {
    driver.app().gConfig.setVoiceOn(false);
    // The country must be set before the overlay opens, as that is what completes it; the album
    // then has to show kenya.png.
    driver.app().gSelectedCountry = "kenya";
    driver.engine().scenes.showOverlay(scene::kGameCompleted);
    driver.gotoScene(scene::kAlbum);
    driver.waitForScene(scene::kAlbum);
    driver.waitFor({.file = "kenya.png"});
    playTheReserve(driver);
    playTheDressingRoom(driver);
    driver.gotoScene(scene::kMainMenu);
    driver.waitForScene(scene::kMainMenu);
}

} // namespace pimbella
