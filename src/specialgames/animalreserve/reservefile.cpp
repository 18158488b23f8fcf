/*
 * Finds or creates the reserve that the board is entered with. load follows a known key to its
 * file, falling back to the empty template, or picks a new key and starts from the chosen
 * template. A new reserve's avatar travels in ReserveFile until a save has both written the file
 * and put the reserve on the list.
 */
#include "specialgames/animalreserve/reservefile.hpp"

#include "engine/base/log.hpp"
#include "engine/storage/json.hpp"
#include "specialgames/animalreserve/folders.hpp"
#include "specialgames/animalreserve/savedgamesmanager.hpp"

namespace pimbella::reserve {

using engine::Files;
using engine::Json;

namespace {

/// A template that cannot be read gives plain grass.
ReserveData readTemplate(const Files& files, const std::string& templateId) {
    files.log().write("CREATING EMPTY RESERVE FROM TEMPLATE");
    const std::string name = fmt::format("{}animalreserve_{}.json", kFolder, templateId);
    const auto file = engine::loadJson(files, name);
    auto reserve = file ? parseReserve(*file) : std::nullopt;
    if (file && !reserve) files.log().missing(name, "not a reserve");
    return reserve ? std::move(*reserve) : ReserveData{};
}

LoadedReserve startFrom(const Files& files, const std::string& templateId, ReserveFile file) {
    ReserveData data = readTemplate(files, templateId);
    // Saved before the file is moved into the result, so that the caller gets a ReserveFile that
    // knows whether the reserve is listed yet.
    file.save(data);
    return {std::move(file), std::move(data)};
}

/// The files of deleted reserves keep their keys taken.
std::string freeKey(const Files& files, const SavedGamesManager& list, std::int64_t seconds) {
    // With 100 and 101 taken, a start at 100 gives 102.
    const auto taken = [&](const std::string& key) { return list.lists(key) || ReserveFile(files, key).exists(); };
    while (taken(std::to_string(seconds))) ++seconds;
    return std::to_string(seconds);
}

} // namespace

std::optional<ReserveData> ReserveFile::read() const {
    std::optional<ReserveData> reserve;
    // The check keeps what it has parsed, so that the reserve need not be parsed again afterwards.
    engine::loadSavedJson(files, name(), [&](const Json& file) { return (reserve = parseReserve(file)).has_value(); });
    return reserve;
}

void ReserveFile::save(const ReserveData& reserve) {
    if (!engine::saveJson(files, name(), toJson(reserve))) return;
    // The file comes first, so that the list does not name a new reserve whose file could not be
    // written. If the listing fails, the avatar stays and the next save tries again.
    if (unlistedAvatar && SavedGamesManager(files).addGame(gameKey, *unlistedAvatar)) unlistedAvatar.reset();
}

std::optional<LoadedReserve> load(const Files& files, const ReserveParams& params, std::int64_t clockSeconds) {
    const SavedGamesManager list(files);
    if (const auto gameKey = params.savedGameId ? params.savedGameId : *params.made) {
        files.log().print("LOADING GAME ID\t{}", *gameKey);
        // The list decides, not the file, because a deleted reserve's file is still there.
        if (!list.lists(*gameKey)) return std::nullopt;
        const ReserveFile file(files, *gameKey);
        auto data = file.read();
        return data ? LoadedReserve{file, std::move(*data)} : startFrom(files, "empty", file);
    }

    if (list.isFull()) return std::nullopt;
    files.log().write(params.templateId);
    const std::vector<int> avatars = list.getFreeAvatars();
    // front() needs a free avatar, and isFull has just ensured one: fewer than eight entries wear
    // avatars 1 to 8.
    const int avatar = std::ranges::count(avatars, params.avatarId) > 0 ? params.avatarId : avatars.front();
    *params.made = freeKey(files, list, clockSeconds);
    return startFrom(files, params.templateId, {files, **params.made, avatar});
}

} // namespace pimbella::reserve
