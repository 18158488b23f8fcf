#pragma once

#include "engine/storage/files.hpp"

#include <map>

namespace pimbella::reserve {

/// There are as many avatars as there can be reserves.
inline constexpr int kMaxReserves = 8;

struct SavedGameEntry {
    int id = 0; ///< The slot, which orders the list.
    int avatarId = 0;

    bool operator==(const SavedGameEntry&) const = default;
};

/// The list of saved reserves, by their `gameKey`. Whoever needs it makes one, which reads the file; a change that
/// cannot be written is taken back and gives false.
class SavedGamesManager {
public:
    using Game = std::pair<const std::string, SavedGameEntry>;

    explicit SavedGamesManager(const engine::Files& files) : files(files) { load(); }

    [[nodiscard]] bool addGame(const std::string& gameKey, int avatarId);

    /// The reserve's own file stays.
    [[nodiscard]] bool deleteGame(const std::string& gameKey);

    bool lists(const std::string& gameKey) const { return pData.contains(gameKey); }
    bool isFull() const;
    std::vector<int> getFreeAvatars() const;
    int getFreeId() const; ///< The lowest free slot: 9 when the eight are taken.
    std::vector<int> getSortedIds() const;
    const Game* getGameById(int slot) const;

private:
    using Games = std::map<std::string, SavedGameEntry>;

    void load();
    bool save(Games games);

    const engine::Files& files;
    Games pData;
};

} // namespace pimbella::reserve
