#include "app/scenetable.hpp"

#include "core/libs/navigationbuttons/chooselanguage.hpp"
#include "core/libs/navigationbuttons/relays.hpp"
#include "scenes/copyright.hpp"
#include "scenes/genericpopup.hpp"
#include "scenes/licensesplash.hpp"
#include "scenes/mainmenu.hpp"
#include "scenes/ornsplash.hpp"
#include "specialgames/dressupgame/dressingroom.hpp"
#include "specialgames/dressupgame/showpicture.hpp"

namespace pimbella {

void defineScenes(App& app) {
    // Navigation
    app.defineScene<Loading>(scene::kLoading);
    app.defineScene<LanguageReload>(scene::kLanguageReload);
    app.defineScene<ReloadScene>(scene::kReload);
    app.defineScene<ChooseLanguage>(scene::kChooseLanguage);

    // Opening screens
    app.defineScene<OrnSplash>(scene::kOrnSplash);
    app.defineScene<LicenseSplash>(scene::kLicenseSplash);
    app.defineScene<MainMenu>(scene::kMainMenu);
    app.defineScene<Copyright>(scene::kCopyright);
    app.defineScene<GenericPopup>(scene::kGenericPopup);

    // Geography

    // Sticker album

    // Cooking

    // Animal reserve

    // Dressing room
    app.defineScene<dressup::DressingRoom>(scene::kDressingRoom);
    app.defineScene<dressup::ShowPicture>(scene::kShowPicture);
}

void defineGameModules(App& /*app*/) {}

} // namespace pimbella
