/*
 * Runs the world map as one group, holding the picture and the country icons, that is moved and
 * scaled as a whole. A tap on a continent's mask, a drag and the end of a zoom can each activate a
 * continent, which shows its icons, zooms to it and starts its music. Deactivating hides the icons
 * and stops the music but leaves the zoom alone. The continent last zoomed to is kept in the run
 * state, from which `didShow` restores it on the next visit.
 */
#include "scenes/worldmap.hpp"

#include "core/libs/factories/elasticbutton.hpp"
#include "scenes/map/countryicons.hpp"
#include "scenes/map/mappicture.hpp"
#include "scenes/worldmappopup.hpp"

namespace pimbella {

using namespace map; // NOLINT(google-build-using-namespace)

namespace {

constexpr Size kMagnifierSize{109, 109};
constexpr float kMagnifierMargin = 80;
constexpr Millis kZoomTime = 500ms;
constexpr Millis kPopupDelay = 300ms;

FileRef maskOf(const Continent& continent) {
    return fmt::format("{}{}mask.png", kFolder, continent.id);
}

} // namespace

WorldMap::WorldMap(App& app, const SceneSetup& setup)
    : SoleScene(app, setup), state(app.runState<WorldMapState>()), mapGroup(view.addGroup(centre)),
      magnifier(view.addGroup()) {
    useChosenLanguage();
    app.gSoundManager.stopMusic();
    Need need = MapPicture::need();
    for (const Continent& continent : kContinents)
        need.mask(maskOf(continent)) += CountryIcons::needOf(app, continent.id);
    const Ticket prepared = engine.preparation.prepareNow(need);

    // The picture goes in before the icons, which therefore lie above it.
    picture = mapGroup.add<MapPicture>(app);
    for (const Continent& continent : kContinents) addContinent(continent);

    mapGroup.setScale(kMinimumScale).alpha = 0;
    // It only shows once the fade has ended, and would lay out all its names in that frame.
    engine.screen.prepareWhole(mapGroup);
    mapGroup.onTouch([this](const Touch& touch) {
        onTouchMap(touch);
        return false;
    });
    addMagnifier();
}

void WorldMap::addContinent(const Continent& continent) {
    // The masks outline the continents of the whole-map view, so these areas do not move with the map.
    Rect& area = view.addHitArea(kDesignArea, centre);
    area.setMask(maskOf(continent));
    // The index is taken before the entry is pushed, so it is that entry's own. A reference would
    // not do, as `continents` may move its entries while it grows.
    area.whenTapped([this, index = continents.size()] { onWorldIconTap(continents[index]); });

    auto& icons = mapGroup.add<CountryIcons>(app, continent.id);
    icons.onChosen.connect(*this, [this](const std::string& country) { openPopup(country); });
    continents.push_back({continent, music.load(continent.id), icons});
}

void WorldMap::addMagnifier() {
    const Vec2 corner{engine.screen.width() - app.gWideScreenCorrection, engine.screen.height()};
    newElasticButton(magnifier, std::string(kFolder) + "magnifier.png", kMagnifierSize,
                     corner - Vec2{kMagnifierMargin, kMagnifierMargin}, [this] { zoomOut(); });
    // The continents' touch areas were added after this group and cover the design area, so the
    // button has to be raised above them.
    magnifier.toFront().alpha = 0;
}

void WorldMap::willShow(const SceneParams& params) {
    SoleScene::willShow(params);
    showBackButton(true);
}

void WorldMap::didShow() {
    if (ContinentArea* last = getWorldIconByName(state.gLastZoomMapIcon.value_or(""))) {
        // The map is still at its minimum scale of about 0.37, below the 0.6 that activation asks
        // for unless forced.
        activateContinent(*last, Force::Yes);
    } else {
        music.playMusic(menuMusic);
    }
    mapGroup.alpha = 1;
    if (app.gSoundInstructions.worldmap) return;
    app.gSoundManager.directPlayVoiceOff("worldmap.mp3");
    app.gSoundInstructions.worldmap = true;
}

void WorldMap::willHide() {
    music.stopMusic();
    app.gSoundManager.stopMusic();
}

void WorldMap::openPopup(const std::string& country) {
    // A second icon tapped within the delay replaces the first, so one popup opens. The id is
    // captured by value because the timer outlasts the signal's call.
    popupTimer.restart(kPopupDelay, [this, country] {
        engine.scenes.showOverlay(scene::kWorldMapPopup, {kSceneFade, CountryPopupParams{country}});
    });
}

void WorldMap::onWorldIconTap(ContinentArea& area) {
    // The scale has not changed yet in the moment after a tap; `active` catches a repeated tap on
    // the same continent then.
    if (zoomed() || area.active) return;
    deactivateAllContinents();
    activateContinent(area, Force::Yes);
}

void WorldMap::activateContinent(ContinentArea& area, Force force) {
    // This comes before the `active` test so that a continent already awake is put to sleep when
    // the scale is too small.
    if (force == Force::No && mapGroup.xScale < kActivationScale) return deactivateContinent(area);
    // Dragging calls this with every move, and going on would restart the zoom and the music.
    if (area.active) return;
    area.active = true;
    area.icons.show();
    zoomIn(area.continent);
    music.playMusic(area.music);
}

void WorldMap::deactivateContinent(ContinentArea& area) {
    // Without this test, putting an already sleeping continent to sleep would stop the music of
    // the one that is awake.
    if (!area.active) return;
    area.active = false;
    area.icons.hide();
    music.stopMusic();
}

void WorldMap::deactivateAllContinents() {
    for (ContinentArea& area : continents) deactivateContinent(area);
}

WorldMap::ContinentArea* WorldMap::getWorldIconByName(std::string_view id) {
    const auto found = std::ranges::find(continents, id, [](const ContinentArea& area) { return area.continent.id; });
    return found == continents.end() ? nullptr : &*found;
}

void WorldMap::zoomIn(const Continent& continent) {
    state.gLastZoomMapIcon = continent.id;
    picture->showDetailedMap();
    // The offset leaves the continent near enough to be chosen again on arrival. Asia's centre
    // lands at 800 * 0.85 - 650 = 30 and -230 * 0.85 + 50 = -145.5 from the screen's centre, about
    // 149 away and within the reach of 300.
    zoomMap({centre - continent.zoomOffset, continent.zoomScale});
    showMagnifier(true);
}

void WorldMap::zoomOut() {
    state.gLastZoomMapIcon.reset();
    picture->hideDetailedMap();
    zoomMap({centre, kMinimumScale});
    showMagnifier(false);
    deactivateAllContinents();
    // The menu music must come last, since deactivating a continent stops whatever is playing.
    music.playMusic(menuMusic);
}

void WorldMap::zoomMap(const View& target) {
    animating = true;
    const auto arrive = [this] {
        animating = false;
        // The map has moved under a resting finger, so the old grip would make it jump at the next
        // move.
        grip = finger - mapGroup.position();
        // A finger that wobbled early in the zoom has put the continent to sleep, and may be gone by now.
        checkContinentActivation();
    };
    mapGroup.cancelTweens().tween(
        {.position = target.origin, .scale = target.scale, .time = kZoomTime, .onComplete = arrive});
}

void WorldMap::showMagnifier(bool shown) {
    if (shown == magnifierShown) return;
    magnifierShown = shown;
    magnifier.cancelTweens().tween({.alpha = shown ? 1.0F : 0.0F, .time = 300ms});
}

void WorldMap::onTouchMap(const Touch& touch) {
    if (touch.began()) {
        mapGroup.takeFocus(touch);
        fingerId = touch.id;
        finger = touch.position;
        // With the finger at 500 and the origin at 480 the grip is 20, so a move to 530 asks for
        // an origin of 510.
        grip = finger - mapGroup.position();
    } else if (touch.moved() && touch.id == fingerId && mapGroup.hasFocus(touch)) {
        // Noted even while the map zooms, because the grip is worked out from it on arrival.
        finger = touch.position;
        const Box window{0, 0, engine.screen.width() - app.gWideScreenCorrection, engine.screen.height()};
        if (!animating && zoomed()) mapGroup.moveTo(dragWithin(currentView(), finger - grip, window));
        checkContinentActivation();
    }
}

void WorldMap::checkContinentActivation() {
    const Continent* choice = nearestContinent(currentView(), centre);
    // The others go to sleep first, as their going stops the music that the chosen one is about to
    // start. Comparing addresses works because both sides point into `kContinents`.
    for (ContinentArea& area : continents) {
        if (&area.continent != choice) deactivateContinent(area);
    }
    if (choice != nullptr) activateContinent(*getWorldIconByName(choice->id), Force::No);
}

} // namespace pimbella
