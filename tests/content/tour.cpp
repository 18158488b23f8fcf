/*
 * Leads the app through its screens and hands them to the caller's `look`. The usual step is to
 * enter a scene, wait until it is there, give it a fixed time to settle and then look; popups and
 * gate challenges, which come in long rows, are looked at without that time. tourTheScreens runs
 * the stages in turn, and tourTheBook starts the games of one country's book. All of it works on
 * the live app, so later steps can build on what earlier ones left there, such as a saved reserve.
 */
#include "content/tour.hpp"

#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/booksystem/scenelayer.hpp"
#include "core/libs/navigationbuttons/relays.hpp"
#include "core/parentalgate/parentalgate.hpp"
#include "scenes/worldmap.hpp"
#include "scenes/worldmappopup.hpp"
#include "specialgames/animalreserve/templates.hpp"

namespace pimbella {

namespace {

/// Longer than any entrance, and than the slowest thing to spring into place.
constexpr Millis kSettleTime = 1000ms;

/// The screens that need nothing but opening.
constexpr const char* kPlainScreens[] = {scene::kOrnSplash, scene::kMainMenu, scene::kCopyright, scene::kKitchen,
                                         scene::kBoil,      scene::kCut,      scene::kFry,       scene::kGrill,
                                         scene::kMicrowave, scene::kMix,      scene::kFoodEditor};

// Appends the object itself if it is a T, then goes on to its children, so parents come before
// what they hold. The pointers own nothing and are good only while the tree stands.
template <class T>
void collect(DisplayObject& object, std::vector<T*>& found) {
    if (auto* wanted = dynamic_cast<T*>(&object)) found.push_back(wanted);
    if (const Group* group = object.asGroup()) {
        for (DisplayObject* child : group->children()) collect(*child, found);
    }
}

struct Tour {
    Driver& driver;
    const Look& look;
    App& app = driver.app();

    void lookAt(const std::string& screen, Lettering lettering = Lettering::OnPanels) const {
        driver.wait(kSettleTime);
        look(screen, lettering);
    }

    void enter(const char* name) const {
        driver.gotoScene(name);
        driver.waitForScene(name);
    }

    void visit(const char* name) const {
        enter(name);
        lookAt(name);
    }

    /// While these are held, building the same screen again decodes nothing.
    std::vector<TextureRef> picturesOnStage() const {
        std::vector<Image*> images;
        collect(app.engine.stage, images);
        std::vector<TextureRef> pictures(images.size());
        std::ranges::transform(images, pictures.begin(), [](const Image* image) { return image->fill.texture; });
        return pictures;
    }

    void openings() const {
        for (const char* name : kPlainScreens) visit(name);
        for (const char* target :
             {scene::kWorldMap, scene::kKitchen, scene::kSelectReserve, scene::kDressingRoom, scene::kAlbum}) {
            driver.gotoScene(scene::kLoading, RelaySceneParams{target});
            enter(scene::kReload);
        }

        visit(scene::kLicenseSplash);
        app.engine.scenes.showOverlay(scene::kChooseLanguage);
        lookAt("the languages");
        for (const GateStyle& style : {kSplashGate, kCoreGate}) gate(style);
    }

    void gate(const GateStyle& style) const {
        visit(scene::kCopyright);
        Group& area = app.engine.scenes.current()->view.addGroup(designOrigin(app.engine.screen.size()));
        // If this gives null, the loop below makes no round at all.
        ParentalGate* gate = ParentalGate::create(app, area, style);
        // Enough challenges for the longest words to come together.
        for (int i = 0; gate != nullptr && i < 60; ++i) {
            gate->show([] {});
            look("the gate", Lettering::OnPanels);
        }
        area.remove();
    }

    void worldMap() const {
        driver.gotoScene(scene::kWorldMap);
        lookAt("the whole map", Lettering::OnScenery);
        const std::vector<TextureRef> tiles = picturesOnStage();
        for (const map::Continent& continent : map::kContinents) {
            // The continent is set before the map is entered again. Passing through kReload leaves
            // the map first, so that entering it is a new visit and not a stay.
            app.runState<WorldMapState>().gLastZoomMapIcon = continent.id;
            enter(scene::kReload);
            enter(scene::kWorldMap);
            driver.waitFor({.file = "pointer.png"});
            lookAt(fmt::format("the map of {}", continent.id), Lettering::OnScenery);
        }
        for (const std::string& country : app.gCountryInfoManager.getCountriesIds()) {
            app.engine.scenes.showOverlay(scene::kWorldMapPopup, {.params = CountryPopupParams{country}});
            look("the popup of " + country, Lettering::OnPanels);
        }
    }

    void reserve() const {
        visit(scene::kSelectReserve);
        // No tap is made here: the choice screen is expected to pass on to the creation of a
        // reserve by itself.
        driver.waitForScene(scene::kCreateReserve);
        for (std::size_t i = 0; i < std::size(reserve::kTemplates); ++i) {
            // The tap lands beside the card, at the centre of the screen plus (400, 80), to move
            // on to another landscape. There are as many taps as templates.
            const Vec2 card = app.engine.screen.centre() + Vec2{0, 80};
            driver.tap(card + Vec2{400, 0});
            lookAt("the landscapes");
        }
        driver.tap({.file = "selectbutton"});
        driver.waitForScene(scene::kAnimalReserve);
        lookAt(scene::kAnimalReserve);

        // This visit has to come after a reserve was made, for the drag needs a saved one whose
        // picture can be pulled to the bin. The question that opens is looked at and left
        // unanswered.
        visit(scene::kSelectReserve);
        driver.drag(driver.centreOf({.file = "savedgames/avatar"}), driver.centreOf({.file = "closedbin"}));
        driver.waitForScene(scene::kGenericPopup);
        lookAt("the question before deleting");
    }

    void album() const {
        visit(scene::kAlbum);
        // The loop ends on the first page that shows no next button.
        while (driver.sees({.file = "nextbutton"})) {
            driver.tap({.file = "nextbutton"});
            lookAt(scene::kAlbum);
        }
    }

    void dressingRoom() const {
        visit(scene::kDressingRoom);
        driver.tap({.item = "camerabutton"});
        driver.waitForScene(scene::kShowPicture);
        lookAt(scene::kShowPicture);
        // The overlay with the picture has to go before the album button of the room is tapped.
        app.engine.scenes.hideOverlay();
        driver.tap({.item = "albumbutton"});
        driver.waitFor({.file = "albumbackground"});
        lookAt("the photo album");
    }

    std::string countryWithTheWidestName() const {
        // The names are compared by their width in the text font, not by their count of letters,
        // and a country without a name counts as an empty text. There must be at least one
        // country, as std::ranges::max has no answer for an empty list.
        return std::ranges::max(app.gCountryInfoManager.getCountriesIds(), {}, [this](const std::string& country) {
            const std::string name = app.gCountryInfoManager.getCountryName(country).value_or("");
            return app.engine.fonts.layOut({.text = name, .font = kTextFont}).size.width;
        });
    }
};

} // namespace

void tourTheScreens(Driver& driver, const Look& look) {
    const Tour tour{driver, look};
    tour.openings();
    tour.worldMap();
    tourTheBook(driver, tour.countryWithTheWidestName(), look);
    tour.album();
    tour.reserve();
    tour.dressingRoom();
}

void tourTheBook(Driver& driver, const std::string& country, const Look& look) {
    App& app = driver.app();
    // Holds the pictures on stage until the method ends, so that a call for the next country need
    // not decode again what both books share.
    const std::vector<TextureRef> lastBook = Tour{driver, look}.picturesOnStage();
    app.gSelectedCountry = country;
    app.gBookManager.loadFromFile("scenes_nomap.xml", "books/geography/");
    app.gBookManager.gotoScene("geographygame");
    driver.waitForScene(scene::kBookScene);

    std::vector<SceneLayer*> layers;
    collect(app.engine.scenes.current()->view, layers);
    for (const SceneLayer* layer : layers) {
        for (const XmlNode& item : layer->pItemXML.children("item")) {
            auto* game = layer->getItemById<GameAbstract>(item.text("id"));
            if (game == nullptr) continue;
            // A game may be hidden or faded at this point, so it is forced into view. After the
            // look it is hidden again, or it would lie over the next one.
            game->pDisplayGroup->visible = true;
            game->pDisplayGroup->alpha = 1;
            game->startGame();
            driver.wait(kSettleTime);
            look(fmt::format("{} for {}", item.text("id"), country), Lettering::OnPanels);
            game->pDisplayGroup->visible = false;
        }
    }
    app.engine.scenes.showOverlay(scene::kGameCompleted);
    driver.step();
}

} // namespace pimbella
