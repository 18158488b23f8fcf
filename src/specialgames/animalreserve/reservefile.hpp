#pragma once

#include "engine/storage/files.hpp"
#include "specialgames/animalreserve/model/savefile.hpp"

#include <cstdint>

namespace pimbella::reserve {

/// What the board is entered with: a saved reserve, or how to make a new one.
struct ReserveParams {
    std::optional<std::string> savedGameId;
    std::string templateId = "empty";
    int avatarId = 0; ///< Unless it is a free one, the first that is.

    /// The key of the reserve that these params have made. Copies share it, so that when the back button's history
    /// enters the board with them again, it opens that reserve instead of making another.
    std::shared_ptr<std::optional<std::string>> made = std::make_shared<std::optional<std::string>>();
};

/// Where one reserve is kept.
class ReserveFile {
public:
    /// With an avatar, the reserve is new: the first save that succeeds puts it on the list.
    ReserveFile(const engine::Files& files, std::string gameKey, std::optional<int> avatarId = {})
        : files(files), gameKey(std::move(gameKey)), unlistedAvatar(avatarId) {}

    /// Nothing when the file is missing, or damaged, in which case it is set aside.
    std::optional<ReserveData> read() const;

    /// A failure is logged and leaves the last save whole.
    void save(const ReserveData& reserve);

    bool exists() const { return files.exists(engine::inDocuments(name())); }

private:
    std::string name() const { return "animalreserve" + gameKey + ".json"; }

    const engine::Files& files;
    std::string gameKey;
    std::optional<int> unlistedAvatar;
};

struct LoadedReserve {
    ReserveFile file;
    ReserveData data;
};

/// Reads a listed reserve, which starts again from the empty template when its file is lost, or makes, saves and
/// lists a new one. Nothing for a reserve that has been deleted, and for a new one when the list is full.
std::optional<LoadedReserve> load(const engine::Files& files, const ReserveParams& params, std::int64_t clockSeconds);

} // namespace pimbella::reserve
