#pragma once

#include "core/prelude.hpp"

namespace pimbella {

/// Answers the hardware back key of Android, which has routes of its own and works whether or not the back button
/// shows.
class DeviceNavigationManager {
public:
    explicit DeviceNavigationManager(App& app) : app(app) {}

    void install();
    void destroy() { pEventCallback.cancel(); }

    /// Whether the key was ours: only the release of the back key is.
    bool onKeyEvent(const KeyEvent& event);
    void navigationActions();

private:
    App& app;
    Owner owner;
    Connection pEventCallback;
};

} // namespace pimbella
