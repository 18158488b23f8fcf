#include "specialgames/dressupgame/showpicture.hpp"

#include "core/libs/factories/elasticbutton.hpp"
#include "specialgames/dressupgame/dressingroom.hpp"
#include "specialgames/dressupgame/resources.hpp"

namespace pimbella::dressup {

namespace {

constexpr const char* kBinSound = "resource/common/sound/paperbin.mp3";

constexpr Size kFrameSize{700, 700};
constexpr Size kPhotoSize{650, 650};
constexpr Size kBinSize{109, 109};
constexpr float kTilt = -2;
constexpr Millis kZoomTime = 200ms;

// From the centre of the screen.
constexpr Vec2 kBinAt{450, 280};
constexpr Vec2 kThrownTo{400, 350};

} // namespace

ShowPicture::ShowPicture(App& app, const SceneSetup& setup)
    : AppScene(app, setup), name(setup.params.get<PictureParams>().model), photo(view.addGroup(centre)) {
    useChosenLanguage();
    store.load();

    Rect& backdrop = view.addRect(engine.screen.size(), centre, kBlack.withAlpha(0.8F));
    backdrop.toBack().swallowTouches();
    backdrop.whenTapped([this] { engine.scenes.hideOverlay(kSceneFade); });

    photo.setScale(kTiny);
    photo.addImage(photoFrame(), kFrameSize);
    photo.addImage(inDocuments(name), kPhotoSize);

    // The bin acts when it has sprung back; its tap must not reach the backdrop and close the viewer before that.
    newElasticButton(view, inRoomFolder("closedbin.png"), kBinSize, centre + kBinAt, [this] {
        deletePicture();
    }).swallowTaps();
}

void ShowPicture::didShow() {
    photo.tween({.scale = 1, .rotation = kTilt, .time = kZoomTime, .ease = outQuad});
}

void ShowPicture::willHide() {
    if (auto* room = dynamic_cast<DressingRoom*>(engine.scenes.current())) room->rebuildAlbum();
}

void ShowPicture::deletePicture() {
    if (engine.scenes.overlay() != this) return; // closed while the bin was springing back
    store.deletePicture(name);
    engine.audio.play(kBinSound);
    photo.tween({.position = centre + kThrownTo, .scale = kTiny, .time = kZoomTime, .ease = inQuad});
    engine.scenes.hideOverlay(kSceneFade);
}

} // namespace pimbella::dressup
