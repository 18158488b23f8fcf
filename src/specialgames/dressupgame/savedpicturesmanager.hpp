#pragma once

#include "core/prelude.hpp"

#include <set>

namespace pimbella::dressup {

/// The photos in the documents directory, and "fotoalbum.json", which lists them. The room and the viewer each have
/// a store of their own, so every change starts from the list on disk.
class SavedPicturesManager {
public:
    explicit SavedPicturesManager(Engine& engine) : engine(engine) {}

    /// Reads the list. A missing one is created empty, and so is a damaged one once it has been set aside.
    void load();

    /// Saves a photo under a name of its own and lists it. Nothing, and no trace of it, when either fails.
    std::optional<std::string> savePicture(const Bitmap& photo);

    /// Deletes a listed photo and its entry.
    void deletePicture(const std::string& name);

    /// The newest first.
    std::vector<std::string> getPictures();

private:
    void init();
    bool addPicture(const std::string& name);
    bool save() const;
    std::string freeName() const;

    Engine& engine;
    std::optional<std::set<std::string>> pData;
};

} // namespace pimbella::dressup
