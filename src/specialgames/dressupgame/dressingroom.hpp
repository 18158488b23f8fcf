#pragma once

#include "core/appscene.hpp"
#include "specialgames/dressupgame/closetmenu.hpp"
#include "specialgames/dressupgame/model.hpp"
#include "specialgames/dressupgame/savedpicturesmanager.hpp"

namespace pimbella::dressup {

/// The dress-up game: Pimbella in her bedroom, a closet of clothes that flags filter by country, a camera and the
/// album of its photos.
class DressingRoom : public SoleScene {
public:
    DressingRoom(App& app, const SceneSetup& setup);

    /// Brings an open album up to date.
    void rebuildAlbum();

private:
    void willShow(const SceneParams& params) override;
    void willHide() override;

    void addSparkleTrail(const SceneLayer& room);
    void wireButton(const SceneLayer& room, const char* id, std::function<void()> callback);
    void showCountry(const std::string& id);

    void onTakePicture();
    void endFlash();
    void showControls(bool shown);
    void showPicture(const std::string& name);
    void prepareAlbum();
    void openAlbum();
    void buildAlbum();
    void closeAlbum();

    SavedPicturesManager store{engine};
    Group& bedroom = view.addGroup(); ///< All but the album and the flash.
    std::optional<Model> model;
    std::optional<ClosetMenu> menu;
    std::vector<Handle<DisplayObject>> hiddenInPhotos;
    Handle<Rect> flash;
    Handle<Group> pAlbum;
    Ticket album;        ///< What the album would show now.
    Handle<Image> still; ///< Stands in for the bedroom beneath the album: one picture is much less to draw.
};

} // namespace pimbella::dressup
