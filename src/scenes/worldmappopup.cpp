/*
 * Shows a country's flag, name, description and picture on a panel over the map, and speaks its
 * voice-over once shown. The country id from the parameters is the key to the texts and the file
 * names alike. A tap on the backdrop closes the popup; PLAY logs the start, stores the country as
 * the selected one, loads the geography book and goes to its game.
 */
#include "scenes/worldmappopup.hpp"

#include "core/libs/factories/elasticbutton.hpp"
#include "engine/storage/json.hpp"

namespace pimbella {

namespace {

// From the panel's centre.
constexpr Vec2 kFlagCentre{-302, -170};
// The left end of the name: at its full width of 550 it reaches 340, within the panel's half width
// of 418.5.
constexpr Vec2 kNameLeft{-210, -180};
constexpr Vec2 kDescriptionCorner{-370, -100};
constexpr Vec2 kPictureCentre{200, -30};
// The button's top edge is at 180 - 37.5 = 142.5, just below the picture's bottom edge at 127.5.
constexpr Vec2 kPlayCentre{0, 180};

constexpr Size kPanelSize{837, 501};
constexpr Size kPictureSize{450, 315};
constexpr Size kPlaySize{299, 75};
constexpr float kNameWidth = 550;
constexpr float kDescriptionWidth = 350;

} // namespace

WorldMapPopup::WorldMapPopup(App& app, const SceneSetup& setup)
    : AppScene(app, setup), countryId(setup.params.get<CountryPopupParams>().countryId) {
    // Silences a voice still speaking from the map, before `didShow` starts the country's own.
    app.gSoundManager.stopVoiceOff();
    addBackdrop().whenTapped([this] { engine.scenes.hideOverlay(200ms); });

    // A tap on PLAY must not reach the backdrop, which would close the popup before the button acts.
    Group& panel = view.addGroup(centre);
    panel.swallowTaps();
    panel.addImage("resource/worldmap/popup/bg.png", kPanelSize);
    addFacts(panel);

    playButton = newElasticButton(panel, "resource/worldmap/popup/playbutton.png", kPlaySize, kPlayCentre,
                                  [this] { tryToPlayGame(); });
    playButton->addText({.text = app._.t("PLAY"), .font = kTextFont, .fontSize = 40, .align = Align::Centre}, {0, -5});
}

void WorldMapPopup::addFacts(Group& panel) const {
    // An unknown country gives empty texts, and the panel is still built.
    const std::string name = app.gCountryInfoManager.getCountryName(countryId).value_or("");
    const std::string description = app.gCountryInfoManager.getCountryDescription(countryId).value_or("");

    panel.addImage(flagThumb(countryId), kFlagThumbSize, kFlagCentre);
    Text& title = panel.addText({.text = name, .font = kTextFont, .fontSize = 60}, kNameLeft, kBlue);
    title.anchor = kMiddleLeft;
    title.fitWidth(kNameWidth);
    const TextOptions paragraph{.text = description, .font = kTextFont, .fontSize = 23, .width = kDescriptionWidth};
    panel.addText(paragraph, kDescriptionCorner, kBlack).anchor = kTopLeft;
    panel.addImage("books/geography/trace/final_" + countryId + ".png", kPictureSize, kPictureCentre);
}

void WorldMapPopup::didShow() {
    app.gSoundManager.directPlayVoiceOff(countryId + ".mp3");
}

void WorldMapPopup::tryToPlayGame() {
    // Disabled first, so that a second tap cannot start the game twice.
    playButton->setEnabled(false);
    playGame();
}

void WorldMapPopup::playGame(bool repetition) {
    app.analyticsLog("geography_game_start", {{"country", countryId}, {"repetition", repetition}});
    app.gSelectedCountry = countryId;
    // The book has to be loaded before one of its scenes is asked for by name.
    app.gBookManager.loadFromFile("scenes_nomap.xml", "books/geography/");
    app.gBookManager.gotoScene("geographygame");
}

} // namespace pimbella
