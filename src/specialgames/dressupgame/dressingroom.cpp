/*
 * Runs the dressing room: it builds the bedroom from an XML file, passes chosen clothes from the
 * closet to the model, takes photos and shows them in an album. The constructor wires everything
 * together, and choosing a flag refills the closet through showCountry. Taking a photo and opening
 * the album each take over the screen for a while; the handles flash and pAlbum mark those states,
 * and the camera and album buttons do nothing while either is set. Whatever these states hide is
 * brought back by endFlash and closeAlbum, which willHide also calls when the scene is left
 * midway.
 */
#include "specialgames/dressupgame/dressingroom.hpp"

#include "core/booksystem/sceneitems/elasticbutton.hpp"
#include "core/booksystem/sceneitems/emitter.hpp"
#include "specialgames/dressupgame/flagselector.hpp"
#include "specialgames/dressupgame/photoalbum.hpp"
#include "specialgames/dressupgame/resources.hpp"
#include "specialgames/dressupgame/showpicture.hpp"

namespace pimbella::dressup {

namespace {

constexpr const char* kCameraSound = "resource/common/sound/camera.mp3";

constexpr Size kPhotoRegion{700, 700};
constexpr float kPhotoPixelsPerUnit = 1; // whatever the window's size

constexpr float kFlashAlpha = 0.7F;
constexpr Millis kFlashRise = 100ms;
constexpr Millis kFlashFall = 200ms;

// The background follows only the touch whose start it saw. A finger that went down elsewhere and
// slides over it gets false and leaves no sparkles.
bool onTouchBackground(const Touch& touch, DisplayObject& background, const EmitterItem& sparkles) {
    if (touch.began()) background.takeFocus(touch);
    if (!background.hasFocus(touch)) return false;
    if (touch.released()) {
        background.releaseFocus(touch);
        sparkles.stop();
    } else {
        sparkles.pDisplayGroup->moveTo(touch.position);
        sparkles.start();
    }
    return true;
}

} // namespace

DressingRoom::DressingRoom(App& app, const SceneSetup& setup) : SoleScene(app, setup) {
    useChosenLanguage();
    // The list of photos must be loaded before prepareAlbum reads it at the end.
    store.load();
    const XmlNode file = loadXml(engine.files, inRoomFolder("dressingroom.xml"));
    // Without the file, neither the model and the menu nor the buttons and flags that would use
    // them are made.
    if (!file) {
        engine.log.write("Error: Login XML file doesn't exist");
        return;
    }

    auto& room = bedroom.add<SceneLayer>(app, file.child("layer"), LayerSource{inRoomFolder(), "dressRoomScene"});
    // The model and the menu must both exist before the flag selector is added, because its first
    // choice calls showCountry, which uses them at once.
    model.emplace(app, bedroom, file.child("model"), untilHidden);
    menu.emplace(room, readCatalogue(file.child("game")),
                 [this](const Category& category, const Garment& garment) { model->wear(category.id, garment); });
    wireButton(room, "camerabutton", [this] { onTakePicture(); });
    wireButton(room, "albumbutton", [this] { openAlbum(); });

    // Its first choice, all countries, fills the closet.
    auto& flags = bedroom.add<FlagSelector>(app, [this](const std::string& id) { showCountry(id); });
    // An object that the room's file lacks leaves an empty handle here, which showControls skips.
    hiddenInPhotos = {room.object("camerabutton"), room.object("albumbutton"), room.object("closet"), flags,
                      app.gBackButton.get()};
    addSparkleTrail(room);
    app.gSoundManager.stopMusic();
    prepareAlbum();
}

// The need is worked out from the current list of photos, so this has to run again whenever that
// list changes. The new ticket replaces the old one.
void DressingRoom::prepareAlbum() {
    album = engine.preparation.prepare(PhotoAlbum::needOf(store.getPictures()));
}

void DressingRoom::willShow(const SceneParams& params) {
    SoleScene::willShow(params);
    showBackButton(true);
}

void DressingRoom::willHide() {
    // Tweens go first, so that the end of a running flash can't open the viewer over a scene that
    // is being left.
    view.cancelTweensInside();
    app.gSoundManager.stopVoiceOff();
    if (flash) endFlash();
    if (pAlbum) closeAlbum();
}

// A room without the emitter has no trail, and one without a background keeps the emitter stopped.
void DressingRoom::addSparkleTrail(const SceneLayer& room) {
    const auto* sparkles = room.getItemById<EmitterItem>("touchemitter");
    if (sparkles == nullptr) return;
    sparkles->stop();
    bedroom.insert(*sparkles->pDisplayGroup);
    if (DisplayObject* background = room.object("background")) {
        background->onTouch([=](const Touch& touch) { return onTouchBackground(touch, *background, *sparkles); });
    }
}

void DressingRoom::wireButton(const SceneLayer& room, const char* id, std::function<void()> callback) {
    auto* button = room.getItemById<ElasticButtonItem>(id);
    if (button == nullptr) return;
    // Buttons act a moment after their release, when the other one may already have taken over the screen.
    button->setCallback([this, callback = std::move(callback)] {
        if (!flash && !pAlbum && !engine.scenes.overlayName()) callback();
    });
}

void DressingRoom::showCountry(const std::string& id) {
    model->resetModel();
    menu->buildMenu(id);
}

// The order matters, because the photo is captured from the screen: the controls are hidden before
// it, and the flash is added after it. If saving gives no name, the flash still plays but no
// viewer opens.
void DressingRoom::onTakePicture() {
    showControls(false);
    engine.audio.play(kCameraSound);
    const Box region = Box::centred(kPhotoRegion, model->centre());
    const std::optional<std::string> name = store.savePicture(engine.screen.capture(region, kPhotoPixelsPerUnit));
    if (name) prepareAlbum();

    flash = view.addRect(engine.screen.size(), centre);
    flash->blend = Blend::Add;
    flash->alpha = 0;
    flash->tween({.alpha = kFlashAlpha, .time = kFlashRise});
    // The fall waits for the rise, so the whole flash lasts 300 ms. Its handle blocks the buttons
    // for that time.
    flash->tween({.alpha = 0, .time = kFlashFall, .delay = kFlashRise, .onComplete = [this, name] {
                      if (name) showPicture(*name);
                      // This removes the rectangle whose tween is calling, so it comes last, when
                      // the name is no longer needed.
                      endFlash();
                  }});
}

void DressingRoom::endFlash() {
    flash.remove();
    showControls(true);
}

void DressingRoom::showControls(bool shown) {
    for (const Handle<DisplayObject>& control : hiddenInPhotos) {
        if (control) control->visible = shown;
    }
}

void DressingRoom::showPicture(const std::string& name) {
    engine.scenes.showOverlay(scene::kShowPicture, {.params = PictureParams{name}});
}

// The snapshot must be taken while the bedroom is still visible. It is added before the album and
// so lies beneath it. The back button stays hidden until closeAlbum, which the album reaches
// through its onClose.
void DressingRoom::openAlbum() {
    const Screen& screen = engine.screen;
    still = view.add<Image>(screen.snapshot(bedroom, screen.bounds(), kBlack), screen.size());
    still->moveTo(centre);
    bedroom.visible = false;
    showBackButton(false);
    buildAlbum();
}

// Only the album is replaced; the still picture and the hidden bedroom stay as openAlbum left
// them.
void DressingRoom::rebuildAlbum() {
    if (pAlbum) buildAlbum();
}

void DressingRoom::buildAlbum() {
    store.load(); // the viewer may have deleted a photo
    // An open album goes last, so that the new one takes over its pictures.
    const Handle<Group> previous = pAlbum;
    const PhotoAlbum::Callbacks callbacks{.onPhoto = [this](const std::string& name) { showPicture(name); },
                                          .onClose = [this] { closeAlbum(); }};
    pAlbum = view.add<PhotoAlbum>(app, store.getPictures(), callbacks);
    previous.remove();
    // The list may have changed with the load above, so the ticket is renewed to match it.
    prepareAlbum();
}

// Undoes openAlbum step by step, both for the album's own closing and for willHide.
void DressingRoom::closeAlbum() {
    pAlbum.remove();
    still.remove();
    bedroom.visible = true;
    showBackButton(true);
}

} // namespace pimbella::dressup
