#include "specialgames/dressupgame/savedpicturesmanager.hpp"

#include "engine/storage/json.hpp"

namespace pimbella::dressup {

namespace {

constexpr const char* kFileName = "fotoalbum.json";

bool isPhotoList(const Json& list) {
    // A writer that knows only one kind of table stores an empty one as a list.
    return list.is_object() || list == Json::array();
}

// Names differ only in their clock value, so the longer one is the later one.
bool isNewer(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() > b.size() : a > b;
}

} // namespace

void SavedPicturesManager::load() {
    pData.reset();
    const auto list = loadSavedJson(engine.files, kFileName, isPhotoList);
    if (!list) return init();
    pData.emplace();
    for (const auto& [name, listed] : list->items()) {
        if (listed.is_boolean()) pData->insert(name);
    }
    // One bad entry must not cost the child the other photos, nor be overwritten unseen.
    if (pData->size() < list->size() && engine.files.setAside(inDocuments(kFileName))) save();
}

void SavedPicturesManager::init() {
    pData.emplace();
    save();
}

bool SavedPicturesManager::save() const {
    Json list = Json::object();
    for (const std::string& name : *pData) list[name] = true;
    return saveJson(engine.files, kFileName, list);
}

std::string SavedPicturesManager::freeName() const {
    // A second photo within one second borrows the next free one.
    for (std::int64_t second = engine.device.seconds();; ++second) {
        std::string name = fmt::format("dressup{}.png", second);
        if (!engine.files.exists(inDocuments(name))) return name;
    }
}

std::optional<std::string> SavedPicturesManager::savePicture(const Bitmap& photo) {
    const std::string name = freeName();
    if (!engine.textures.save(inDocuments(name), photo)) return std::nullopt;
    if (addPicture(name)) return name;
    engine.textures.erase(inDocuments(name));
    return std::nullopt;
}

bool SavedPicturesManager::addPicture(const std::string& name) {
    load();
    pData->insert(name);
    if (save()) return true;
    pData->erase(name);
    return false;
}

void SavedPicturesManager::deletePicture(const std::string& name) {
    if (!pData) return;
    load();
    if (pData->erase(name) == 0) return engine.log.write("Picture does not exist");
    // The list first, so that a kill in between leaves no entry without its photo.
    const bool saved = save();
    if (const auto reason = engine.textures.erase(inDocuments(name))) {
        engine.log.print("File does not exist\t{}", *reason);
    } else {
        engine.log.write("File removed");
    }
    if (!saved) save(); // a full disk has room now
}

std::vector<std::string> SavedPicturesManager::getPictures() {
    if (!pData) load();
    std::vector<std::string> names(pData->begin(), pData->end());
    std::ranges::sort(names, isNewer);
    return names;
}

} // namespace pimbella::dressup
