/*
 * Keeps the list of reserves in memory in step with one JSON file. Adding and deleting work on a
 * copy, which save puts in place of pData after it has been written, so a failed write leaves the
 * old list. Loading is lenient: it skips unusable entries and gives new slots to those whose own
 * are invalid or taken.
 */
#include "specialgames/animalreserve/savedgamesmanager.hpp"

#include "engine/base/log.hpp"
#include "engine/storage/json.hpp"
#include "specialgames/animalreserve/model/itemdata.hpp"

namespace pimbella::reserve {

using engine::Json;

namespace {

constexpr const char* kFile = "animalreservesavedgames.json";

bool isList(const Json& file) {
    return file.is_object() || file == Json::array();
}

} // namespace

void SavedGamesManager::load() {
    const auto file = engine::loadSavedJson(files, kFile, isList);
    // Without a readable list, an empty one is written at once.
    if (!file) {
        save({});
        return;
    }
    // One bad entry must not cost the child the other reserves, nor be overwritten unseen.
    for (const auto& [gameKey, entry] : file->items()) {
        if (!isPlainName(gameKey) || !entry.is_object()) continue;
        const int slot = engine::integerOf(entry, "id");
        const bool usable = slot >= 1 && getGameById(slot) == nullptr;
        // Of two entries that both claim slot 2, the first keeps it and the second gets the lowest
        // slot free at that moment, which is 1 if nothing else has been read.
        pData.try_emplace(gameKey, usable ? slot : getFreeId(), engine::integerOf(entry, "avatarId"));
    }
    // A smaller count means that entries were skipped. The shortened list is written only once the
    // old file has been set aside; new slots alone do not cause a write.
    if (pData.size() < file->size() && files.setAside(engine::inDocuments(kFile))) save(pData);
}

bool SavedGamesManager::save(Games games) {
    Json file = Json::object();
    for (const auto& [gameKey, entry] : games) file[gameKey] = {{"id", entry.id}, {"avatarId", entry.avatarId}};
    if (!engine::saveJson(files, kFile, file)) return false;
    pData = std::move(games);
    return true;
}

bool SavedGamesManager::addGame(const std::string& gameKey, int avatarId) {
    Games games = pData;
    games[gameKey] = {getFreeId(), avatarId};
    return save(std::move(games));
}

bool SavedGamesManager::deleteGame(const std::string& gameKey) {
    files.log().print("Trying to delete game\t{}", gameKey);
    Games games = pData;
    if (games.erase(gameKey) > 0) return save(std::move(games));
    files.log().write("Game does not exist");
    return false;
}

// An entry whose avatar is outside 1 to 8 takes no place. This matches getFreeAvatars, which has
// at least one to offer while this is false.
bool SavedGamesManager::isFull() const {
    const auto isShown = [](const Game& game) {
        return game.second.avatarId >= 1 && game.second.avatarId <= kMaxReserves;
    };
    return std::ranges::count_if(pData, isShown) >= kMaxReserves;
}

std::vector<int> SavedGamesManager::getFreeAvatars() const {
    std::vector<int> free;
    for (int avatar = 1; avatar <= kMaxReserves; ++avatar) {
        const auto wearsIt = [avatar](const Game& game) { return game.second.avatarId == avatar; };
        if (std::ranges::none_of(pData, wearsIt)) free.push_back(avatar);
    }
    return free;
}

// Gaps are filled first: with slots 1, 2 and 4 taken, it gives 3.
int SavedGamesManager::getFreeId() const {
    int slot = 1;
    while (getGameById(slot) != nullptr) ++slot;
    return slot;
}

std::vector<int> SavedGamesManager::getSortedIds() const {
    std::vector<int> slots;
    for (const Game& game : pData) slots.push_back(game.second.id);
    std::ranges::sort(slots);
    return slots;
}

// The pointer leads into pData and must not be kept across addGame or deleteGame, as a successful
// save replaces the whole map.
const SavedGamesManager::Game* SavedGamesManager::getGameById(int slot) const {
    const auto found = std::ranges::find_if(pData, [slot](const Game& game) { return game.second.id == slot; });
    return found != pData.end() ? &*found : nullptr;
}

} // namespace pimbella::reserve
