#include "app/scenetable.hpp"

#include "core/libs/navigationbuttons/chooselanguage.hpp"
#include "core/libs/navigationbuttons/relays.hpp"

namespace pimbella {

void defineScenes(App& app) {
    // Navigation
    app.defineScene<Loading>(scene::kLoading);
    app.defineScene<LanguageReload>(scene::kLanguageReload);
    app.defineScene<ReloadScene>(scene::kReload);
    app.defineScene<ChooseLanguage>(scene::kChooseLanguage);

    // Opening screens

    // Geography

    // Sticker album

    // Cooking

    // Animal reserve

    // Dressing room
}

void defineGameModules(App& /*app*/) {}

} // namespace pimbella
