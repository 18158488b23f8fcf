#pragma once

#include "core/prelude.hpp"

#include <deque>

namespace pimbella::dressup {

/// The album that opens over the room: a scrolling grid of photos. It keeps small copies only.
/// The rows in sight are there at once and the others follow, one a frame.
class PhotoAlbum : public Group {
public:
    struct Callbacks {
        std::function<void(const std::string& name)> onPhoto;
        std::function<void()> onClose;
    };

    /// `names` are files of the documents directory; one that cannot be loaded takes no place.
    PhotoAlbum(Engine& engine, App& app, const std::vector<std::string>& names, Callbacks callbacks);

    /// What it shows for those photos, so that it can be prepared before it opens.
    static Need needOf(const std::vector<std::string>& names);

private:
    Group& addPages();
    void addPhotos(std::size_t count);
    void addPhoto(const FileRef& file, TextureRef thumbnail);

    App& app;
    Callbacks callbacks;
    Group& grid;
    Group& frames; ///< Apart from the photos, so that they are one draw call.
    Group& photos;
    std::deque<std::string> waiting;
};

} // namespace pimbella::dressup
