/*
 * Plays a player whose save files hold arbitrary bytes. Each reader plants the bytes under the
 * name the app looks for, opens them with the class that owns the file, makes a change and often
 * opens them a second time to see that the change lasted. Bad bytes may be dropped, but afterwards
 * the app has to work and save as usual. A broken promise throws, which the fuzzer and the test of
 * kept cases both take as a failure.
 */
#include "engine/storage/json.hpp"
#include "fuzz/readers.hpp"
#include "specialgames/animalreserve/board/board.hpp"
#include "specialgames/animalreserve/board/wandering.hpp"
#include "specialgames/animalreserve/reservefile.hpp"
#include "specialgames/animalreserve/savedgamesmanager.hpp"
#include "specialgames/dressupgame/photoalbum.hpp"
#include "specialgames/dressupgame/savedpicturesmanager.hpp"

namespace pimbella::fuzz {

namespace {

// Throws instead of using an assertion macro, so it works under the fuzzer, where no test
// framework runs.
void require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}

void plant(const Files& files, const std::string& name, std::string_view bytes) {
    require(files.write(inDocuments(name), bytes), "the documents can be written");
}

} // namespace

void readOptions(App& app, std::string_view bytes) {
    plant(app.engine.files, "options.cfg", bytes);
    Config first(app.engine.files, app.engine.device);
    first.init();
    app.gSoundManager.directPlayVoiceOff("intro.mp3", "resource/speech/", Force::Yes, first.getLanguage());
    // The change gives first something to save. If the bytes had the music on, it is now off, and
    // second must find it off.
    first.setMusicOn(!first.getMusicOn());

    Config second(app.engine.files, app.engine.device);
    second.init();
    // pIsFirst must be false as well: a second start has to find the file that the first one left.
    require(!second.pIsFirst && second.getMusicOn() == first.getMusicOn(), "saved options can be read again");
}

void readProgress(App& app, std::string_view bytes) {
    plant(app.engine.files, "progress.json", bytes);
    ProgressManager first(app.engine.files);
    // Read before anything about Peru changes, so the comparison below shows that saving one
    // country leaves another as it was, even when its status came from damaged bytes.
    const StickerStatus spain = first.getStickerStatus("spain");
    first.placeSticker("peru");
    first.completeGame("peru");

    ProgressManager second(app.engine.files);
    require(second.isGameCompleted("peru") && second.getStickerStatus("spain") == spain, "progress is kept");
}

void readReserveList(App& app, std::string_view bytes) {
    plant(app.engine.files, "animalreservesavedgames.json", bytes);
    reserve::SavedGamesManager first(app.engine.files);
    // Whatever the bytes listed, the two answers must agree, or a player would be offered a new
    // reserve without a picture for it.
    require(first.isFull() || !first.getFreeAvatars().empty(), "a list with room has a free avatar");
    require(first.addGame("new", 1), "a reserve can be added");
    // A fresh manager reads the file that addGame wrote, and must find the same ids in the same
    // order.
    require(reserve::SavedGamesManager(app.engine.files).getSortedIds() == first.getSortedIds(), "the list is kept");
    app.gotoScene(scene::kSelectReserve, {}, AddToHistory::No);
    exercise(app.engine);
}

void readPhotoList(App& app, std::string_view bytes) {
    // A second file lies in the documents, so that a list naming something other than a photo has
    // something to name.
    plant(app.engine.files, "options.cfg", "bystander");
    plant(app.engine.files, "fotoalbum.json", bytes);
    dressup::SavedPicturesManager photos(app.engine);
    const auto photo = photos.savePicture({1, 1});
    const std::vector<std::string> names = photos.getPictures();
    // Exactly once: neither lost among the names from the bytes nor listed twice.
    require(photo && std::ranges::count(names, *photo) == 1, "a new photo is listed");
    viewOf(app).add<dressup::PhotoAlbum>(app, names, dressup::PhotoAlbum::Callbacks{[](const std::string&) {}, [] {}});
    exercise(app.engine);
    photos.deletePicture(*photo);
    // Exactly one name fewer than before: with names holding 3, 2 must be left.
    require(photos.getPictures().size() + 1 == names.size(), "deleting a photo leaves the others");
}

void readReserve(App& app, std::string_view bytes) {
    plant(app.engine.files, "animalreserve1.json", bytes);
    // The id "1" matches the planted file name.
    auto data = reserve::ReserveFile(app.engine.files, "1").read();
    // Reached only if the bytes are no whole reserve. An object with a "cell" is then set into a
    // default reserve, so that input can reach the checks on cells and items.
    if (auto file = parseJson(bytes); !data && file && file->contains("cell")) {
        struct Sound {
            Json file = toJson(reserve::ReserveData{});
        };
        // The default reserve is kept with the app and reused, which saves building its JSON each
        // time. Both members below are overwritten on every call, so nothing is left over from the
        // input before.
        Json& sound = app.runState<Sound>().file;
        sound["pMapData"][0][0] = (*file)["cell"];
        sound["pItems"] = (*file)["pItems"];
        data = reserve::parseReserve(sound);
    }
    if (!data) return;
    auto& board = viewOf(app).add<reserve::Board>(std::move(*data));
    for (reserve::PlacedItem* item : board.placed()) initItemAction(board, *item);
    exercise(app.engine);
    // Checked after the board has run, so changes made by the items' actions and by the touch must
    // also give a file that can be read.
    require(reserve::parseReserve(toJson(board.record())).has_value(), "a reserve that was opened can be saved");
}

} // namespace pimbella::fuzz
