#pragma once

namespace pimbella {

class App;

/// Tells the app which class stands behind each scene name.
void defineScenes(App& app);

/// Tells it which game stands behind each "gamemodule" of a layout.
void defineGameModules(App& app);

} // namespace pimbella
