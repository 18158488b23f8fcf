/*
 * Runs the screen of one reserve: it loads the saved data, builds board, menu, editor and zoom
 * slider, and passes events between them. The menu's toggle switches the editor and the backdrop
 * between editing and watching. Slider and pinch both set the board's scale, and a pinch also
 * writes its result back to the slider. What is saved is the editor's record, both on hiding and
 * on suspension.
 */
#include "specialgames/animalreserve/animalreserve.hpp"

#include "core/libs/navigationbuttons/relays.hpp"
#include "specialgames/animalreserve/folders.hpp"

namespace pimbella::reserve {

namespace {

constexpr float kBoardDrop = 20; ///< Below the middle of the screen.
constexpr float kBinInset = 80;
constexpr float kSliderInset = 50;
constexpr float kSliderLength = 300;
// The zoom range is spread over 100 slider points, so a value of 50 lies halfway between the
// limits.
constexpr float kZoomPerPoint = (kMaxZoom - kMinZoom) / 100;
constexpr float kRealPinch = 0.05F; ///< The share by which the zoom must change for fingers not to be tapping.

/// The bottom right corner of what can be seen.
Vec2 farCorner(const App& app) {
    return {app.engine.screen.width() - app.gWideScreenCorrection, app.engine.screen.height()};
}

} // namespace

std::unique_ptr<Scene> AnimalReserve::enter(App& app, const SceneSetup& setup) {
    auto reserve = load(app.engine.files, setup.params.get<ReserveParams>(), app.engine.device.seconds());
    if (reserve) {
        const auto decoded = prefetchSurroundings(app.engine); // the two largest pictures, which come first
        return std::make_unique<AnimalReserve>(app, setup, std::move(*reserve));
    }
    // Nothing could be loaded, so a relay to the selection scene takes this one's place.
    return std::make_unique<ReloadScene>(app, SceneSetup{setup.view, RelaySceneParams{scene::kSelectReserve}});
}

AnimalReserve::AnimalReserve(App& app, const SceneSetup& setup, LoadedReserve reserve)
    : SoleScene(app, setup), file(std::move(reserve.file)), background(view.add<Backdrop>()),
      boardGroup(view.add<Board>(std::move(reserve.data))),
      menu(view.add<AnimalReserveMenu>(app, loadCatalogue(engine.files), [this] { togglePause(); })),
      editor(boardGroup, view.add<PaperBin>(farCorner(app) - Vec2{kBinInset, kBinInset}), app.gSoundManager,
             [this] { return menu.getSelectedItem(); }),
      slider(addZoomSlider()) {
    // Half the scaled ground height is taken off y: a ground 1000 high at a zoom of 0.5 would go
    // up by 250, less the drop of 20.
    boardGroup.setScale(kMinZoom).moveTo(centre + Vec2{0, kBoardDrop - boardGroup.ground().height() * kMinZoom / 2});
    addBanks(boardGroup);
    engine.input.setMultitouch(true);
    activeMultitouch(boardGroup).onMultitouch.connect(*this, [this](const auto& event) { onMultitouch(event); });
}

// Called while the members are being initialised, so `slider` must stay declared after
// `boardGroup` and `menu`, which the callback uses.
Slider& AnimalReserve::addZoomSlider() {
    const auto zoom = [this](int value) {
        boardGroup.setScale(kMinZoom + kZoomPerPoint * static_cast<float>(value));
        menu.destroyInstructions();
    };
    Slider& added =
        newSlider(view, {farCorner(app).x - kSliderInset, centre.y},
                  {.width = kSliderLength, .orientation = SliderOptions::Orientation::Vertical, .callback = zoom});
    added.swallowTaps();
    return added;
}

void AnimalReserve::willShow(const SceneParams& params) {
    SoleScene::willShow(params);
    showBackButton(true);

    // Only now, as the scenes that have just been discarded free all preloaded sounds.
    app.gSoundManager.preload("animalreserveambiance", inSounds("background.mp3"));
    app.gSoundManager.preload("paperbin", inSounds("paperbin.mp3"));
    app.gSoundManager.stopMusic();
    // Plays by the name given to `preload` above, so it has to follow it.
    app.gSoundManager.playAmbience("animalreserveambiance");

    // Tied to `untilHidden`, like the suspension handler below, so neither runs on once the scene
    // is hidden.
    untilHidden.everyFrame([this] { editor.onEnterFrame(); });
    engine.onSuspend.connect(untilHidden, [this] {
        engine.log.write("App suspension. Saving game");
        save();
    });
}

void AnimalReserve::willHide() {
    // The editor lets go of what it holds before `save` takes its record.
    editor.dropEverything();
    save();
    app.gSoundManager.stopAmbience();
}

void AnimalReserve::destroy() {
    app.gSoundManager.dispose();
}

void AnimalReserve::togglePause() {
    editor.setEditing(menu.isEditing());
    background.setEditing(menu.isEditing());
}

void AnimalReserve::onMultitouch(const MultitouchEvent& event) {
    // When a finger comes or goes the pinch starts afresh, and the present scale becomes the mark
    // against which the next change is measured.
    if (event.phase != Phase::Moved) {
        pinch.doPinchZoom();
        scaleAtLastFinger = boardGroup.xScale;
    }
    if (event.phase == Phase::Ended) {
        editor.unSelectAllItems();
    } else {
        pinch.doPinchZoom(event.list);
    }

    // The finger that holds still in a pinch must not paint or build when it lifts.
    if (std::abs(boardGroup.xScale / scaleAtLastFinger - 1) > kRealPinch) {
        for (const TouchPoint& finger : event.list) engine.input.suppressTap(finger.id);
    }
    // The reverse of the slider callback's formula, so that the knob agrees with the pinched
    // scale.
    slider.setValue((boardGroup.xScale - kMinZoom) / kZoomPerPoint);
    menu.destroyInstructions();
}

} // namespace pimbella::reserve
