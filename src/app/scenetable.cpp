/*
 * Connects names to classes, so that navigation and layouts can ask for a scene or a game by its
 * name alone. Nothing is built here: each entry is a factory that runs when its name is asked for.
 * Scenes go into the engine's scene registry and games into the app's gameModules map. Start-up
 * has to fill both before it enters the first scene.
 */
#include "app/scenetable.hpp"

#include "core/booksystem/sceneitems/games/colourasreference.hpp"
#include "core/booksystem/sceneitems/games/fillthegaps.hpp"
#include "core/booksystem/sceneitems/games/touchthecontinent.hpp"
#include "core/booksystem/sceneitems/games/traceshapes.hpp"
#include "core/booksystem/scenes/bookscene.hpp"
#include "core/booksystem/scenes/loading.hpp"
#include "core/libs/navigationbuttons/chooselanguage.hpp"
#include "core/libs/navigationbuttons/relays.hpp"
#include "scenes/copyright.hpp"
#include "scenes/gamecompleted.hpp"
#include "scenes/genericpopup.hpp"
#include "scenes/licensesplash.hpp"
#include "scenes/mainmenu.hpp"
#include "scenes/ornsplash.hpp"
#include "scenes/worldmap.hpp"
#include "scenes/worldmappopup.hpp"
#include "specialgames/animalreserve/animalreserve.hpp"
#include "specialgames/animalreserve/createreserve.hpp"
#include "specialgames/animalreserve/selectreserve.hpp"
#include "specialgames/dressupgame/dressingroom.hpp"
#include "specialgames/dressupgame/showpicture.hpp"
#include "specialgames/happycooking/foodeditor.hpp"
#include "specialgames/happycooking/kitchen.hpp"
#include "specialgames/happycooking/stations/boil.hpp"
#include "specialgames/happycooking/stations/cut.hpp"
#include "specialgames/happycooking/stations/fry.hpp"
#include "specialgames/happycooking/stations/grill.hpp"
#include "specialgames/happycooking/stations/microwave.hpp"
#include "specialgames/happycooking/stations/mix.hpp"
#include "specialgames/stickers/album.hpp"

namespace pimbella {

namespace {

// Game needs a kModule to serve as the key and a constructor that takes an ItemSetup.
template <class Game>
void defineGame(App& app) {
    // Assigning through the index means that a second game with the same kModule would silently
    // replace the first.
    app.gameModules[Game::kModule] = [](const ItemSetup& setup) { return std::make_unique<Game>(setup); };
}

} // namespace

// The factories made by defineScene keep a pointer to the app, so the app has to outlive them.
// Each class listed must be constructible from the app and a SceneSetup.
void defineScenes(App& app) {
    // Navigation
    app.defineScene<Loading>(scene::kLoading);
    app.defineScene<LanguageReload>(scene::kLanguageReload);
    app.defineScene<ReloadScene>(scene::kReload);
    app.defineScene<ChooseLanguage>(scene::kChooseLanguage);

    // Opening screens
    app.defineScene<OrnSplash>(scene::kOrnSplash);
    app.defineScene<LicenseSplash>(scene::kLicenseSplash);
    // Start-up opens this scene when the splashes are skipped, and otherwise kOrnSplash, unless
    // the settings name another.
    app.defineScene<MainMenu>(scene::kMainMenu);
    app.defineScene<Copyright>(scene::kCopyright);
    app.defineScene<GenericPopup>(scene::kGenericPopup);

    // Geography
    app.defineScene<WorldMap>(scene::kWorldMap);
    // A popup is defined in the same way as a full scene; the table makes no difference between
    // them.
    app.defineScene<WorldMapPopup>(scene::kWorldMapPopup);
    app.defineScene<BookLoading>(scene::kBookLoading);
    app.defineScene<BookScene>(scene::kBookScene);
    app.defineScene<GameCompleted>(scene::kGameCompleted);

    // Sticker album
    app.defineScene<stickers::Album>(scene::kAlbum);

    // Cooking
    app.defineScene<cooking::Kitchen>(scene::kKitchen);
    app.defineScene<cooking::Boil>(scene::kBoil);
    app.defineScene<cooking::Cut>(scene::kCut);
    app.defineScene<cooking::Fry>(scene::kFry);
    app.defineScene<cooking::Grill>(scene::kGrill);
    app.defineScene<cooking::Microwave>(scene::kMicrowave);
    app.defineScene<cooking::Mix>(scene::kMix);
    app.defineScene<cooking::FoodEditor>(scene::kFoodEditor);

    // Animal reserve
    app.defineScene<reserve::SelectReserve>(scene::kSelectReserve);
    app.defineScene<reserve::CreateReserve>(scene::kCreateReserve);
    // The reserve is entered through a static function instead of a constructor, so it bypasses
    // defineScene. The std::ref is needed because bind_front stores copies of its arguments, and
    // an App cannot be copied.
    app.engine.scenes.define(scene::kAnimalReserve, std::bind_front(reserve::AnimalReserve::enter, std::ref(app)));

    // Dressing room
    app.defineScene<dressup::DressingRoom>(scene::kDressingRoom);
    app.defineScene<dressup::ShowPicture>(scene::kShowPicture);
}

// The key comes from the game class itself, so a new game needs only a line here and its header
// above.
void defineGameModules(App& app) {
    defineGame<TraceShapes>(app);
    defineGame<ColourAsReference>(app);
    defineGame<TouchTheContinent>(app);
    defineGame<FillTheGaps>(app);
}

} // namespace pimbella
