#pragma once

#include "core/appscene.hpp"
#include "scenes/map/continents.hpp"
#include "scenes/map/mapmusic.hpp"

namespace pimbella {

namespace map {
class CountryIcons;
class MapPicture;
} // namespace map

/// What the map keeps from one visit to the next.
struct WorldMapState {
    std::optional<std::string> gLastZoomMapIcon; ///< The continent that it was left zoomed to.
};

/// The world. A tap on a continent zooms to it, shows its countries' icons and plays its music; dragging leads from
/// continent to continent, and the magnifier zooms out again. An icon opens its country's popup.
class WorldMap : public SoleScene {
public:
    WorldMap(App& app, const SceneSetup& setup);

private:
    struct ContinentArea {
        const map::Continent& continent;
        SoundRef music;
        map::CountryIcons& icons;
        bool active = false;
    };

    void willShow(const SceneParams& params) override;
    void didShow() override;
    void willHide() override;

    void addContinent(const map::Continent& continent);
    void addMagnifier();
    void openPopup(const std::string& country);

    void onWorldIconTap(ContinentArea& area);
    void activateContinent(ContinentArea& area, Force force);
    void deactivateContinent(ContinentArea& area);
    void deactivateAllContinents();
    ContinentArea* getWorldIconByName(std::string_view id);

    void zoomIn(const map::Continent& continent);
    void zoomOut();
    void zoomMap(const map::View& target);
    void showMagnifier(bool shown);

    void onTouchMap(const Touch& touch);
    void checkContinentActivation();
    map::View currentView() const { return {mapGroup.position(), mapGroup.xScale}; }
    bool zoomed() const { return mapGroup.xScale > map::kMinimumScale; }

    WorldMapState& state;
    Group& mapGroup;
    Handle<map::MapPicture> picture;
    Group& magnifier; ///< Holds the button, so that a press does not stop its fade.
    map::MapMusic music{app};
    SoundRef menuMusic = music.load("menu");
    std::vector<ContinentArea> continents;
    Timer popupTimer{*this};
    bool magnifierShown = false;
    bool animating = false;
    int fingerId = 0; ///< Of several fingers, the latest drags.
    Vec2 finger;      ///< Where it was last seen.
    Vec2 grip;        ///< From the map's origin to the finger.
};

} // namespace pimbella
