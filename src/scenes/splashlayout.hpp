#pragma once

#include "core/app.hpp"
#include "core/booksystem/scenelayer.hpp"

namespace pimbella {

/// The layer of a splash screen, in the chosen language. An unreadable layout is logged and gives an empty layer: the
/// splash then still moves on by its timer.
inline SceneLayer& buildSplashLayout(App& app, Group& view, const FileRef& file) {
    app._.setLanguage(app.gConfig.getLanguage());
    SceneLayer& layer = SceneLayer::buildFromFile(app, view, file, {"resource/splash/", "mainmenu"});
    if (!layer.pItemXML) app.engine.log.write("Error: Login XML file doesn't exist");
    return layer;
}

} // namespace pimbella
