#pragma once

#include "core/prelude.hpp"

namespace pimbella {

/// Where a country's sticker is: not earned, earned, or once earned whatever the record holds, normally "PLACED".
using StickerStatus = std::string;

namespace sticker {
inline constexpr const char* kNotAchieved = "NOTACHIEVED";
inline constexpr const char* kAchieved = "ACHIEVED";
inline constexpr const char* kPlaced = "PLACED";
} // namespace sticker

/// Remembers which countries are finished and which stickers are in the album. Every change rewrites its file, and
/// keys that it does not know stay in it.
class ProgressManager {
public:
    explicit ProgressManager(Files& files);
    ~ProgressManager();

    /// Reads the file, or starts a new one when it is missing or had to be set aside.
    void load();

    void completeGame(const std::string& country);
    bool isGameCompleted(const std::string& country);
    StickerStatus getStickerStatus(const std::string& country);

    /// False, and no change, for a country without a record.
    bool placeSticker(const std::string& country);

private:
    void init();
    void save() const;
    Json& records();

    Files& files;
    std::unique_ptr<Json> pData;
};

} // namespace pimbella
