#pragma once

#include "engine/base/signal.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Log;

/// The language of the user's locale as a two-letter code; "en" when there is none.
std::string systemLanguage();

/// Such as "Linux", "Android" or "iPhone OS".
std::string systemPlatformName();

/// Where an app of this name keeps its files for this user.
std::string systemDocumentsDirectory(std::string_view appName);

/// The folder that holds the running program.
std::string programDirectory();

/// Whole seconds since the epoch.
std::int64_t systemSeconds();

/// The same on every run on this machine. It is a digest, so it does not give away the machine's own identifier.
std::string systemDeviceId();

/// What the app is told about the world outside. The defaults touch nothing of the real machine but its clock.
struct DeviceSettings {
    std::string language = "en";
    std::string platformName = systemPlatformName();
    bool simulator = false;
    std::function<std::int64_t()> wallClock = systemSeconds;
    bool openAddresses = false; ///< Whether `openAddress` really starts the browser.
};

/// The machine as the app sees it, and the few things that the app may ask of it.
class Device {
public:
    Device(Log& log, DeviceSettings settings) : log_(log), settings_(std::move(settings)) {}

    const std::string& language() const { return settings_.language; }
    const std::string& platformName() const { return settings_.platformName; }
    bool isSimulator() const { return settings_.simulator; }
    std::string id() const { return systemDeviceId(); }

    /// The wall clock, in whole seconds since the epoch.
    std::int64_t seconds() const { return settings_.wallClock(); }

    /// Shows an http, https or file address in the system's browser. A refusal or a failure is logged.
    bool openAddress(const std::string& address);

    void keepScreenAwake();

    /// Does nothing on a desktop, where the app lives in a window.
    void hideStatusBar();

    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

    Signal<std::string_view> onOpen;

private:
    Log& log_;
    DeviceSettings settings_;
    bool exitRequested_ = false;
};

} // namespace engine
