/*
 * Keeps one JSON record per country and works out game and sticker states from it. The public
 * methods reach the data through records(), which loads the file at first use, so calling load()
 * beforehand is optional. Changes are made in memory and then saved.
 */
#include "core/usersmanagement/progressmanager.hpp"

#include "engine/storage/json.hpp"

namespace pimbella {

namespace {

constexpr const char* kFileName = "progress.json";
constexpr const char* kRecords = "pProgress";

bool isProgress(const Json& data) {
    // A writer that knows only one kind of table stores an empty one as a list.
    const Json& records = memberOf(data, kRecords);
    return records.is_object() || records == Json::array();
}

} // namespace

ProgressManager::ProgressManager(Files& files) : files(files) {}

ProgressManager::~ProgressManager() = default;

void ProgressManager::load() {
    if (auto data = loadSavedJson(files, kFileName, isProgress)) {
        pData = std::make_unique<Json>(std::move(*data));
        // String keys need an object, so an empty list is replaced. pData is already set here;
        // otherwise records() would call load() again without end.
        if (records().is_array()) records() = Json::object();
    } else {
        init();
    }
}

void ProgressManager::init() {
    // When a later load() finds no usable file, the progress in memory is kept.
    if (pData) return;
    pData = std::make_unique<Json>(Json{{kRecords, Json::object()}});
    save();
}

void ProgressManager::save() const {
    // A failure has been logged. The progress still holds for this run, and the next change saves all of it.
    static_cast<void>(saveJson(files, kFileName, *pData));
}

Json& ProgressManager::records() {
    if (!pData) load();
    return (*pData)[kRecords];
}

void ProgressManager::completeGame(const std::string& country) {
    if (country.empty()) return;
    Json& record = records()[country];
    if (!record.is_object()) record = Json::object();
    record["completed"] = true;
    save();
}

bool ProgressManager::isGameCompleted(const std::string& country) {
    return flagOf(memberOf(records(), country), "completed");
}

StickerStatus ProgressManager::getStickerStatus(const std::string& country) {
    // Completion comes first: a stored sticker does not count while the game is unfinished.
    if (!isGameCompleted(country)) return sticker::kNotAchieved;
    const Json& stored = memberOf(memberOf(records(), country), "sticker");
    if (stored.is_null()) return sticker::kAchieved;
    return stored.is_string() ? stored.get<std::string>() : stored.dump();
}

bool ProgressManager::placeSticker(const std::string& country) {
    // The lookup avoids [], which would add a record for an unknown country.
    if (!memberOf(records(), country).is_object()) return false;
    records()[country]["sticker"] = sticker::kPlaced;
    save();
    return true;
}

} // namespace pimbella
