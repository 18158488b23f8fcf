/*
 * Reads facts about the machine from SDL, the environment and system files, with a fallback where
 * one may be lacking, and carries out an app's few requests. The free functions ask the real
 * system, while `Device` goes by its settings for the language, the platform and the clock.
 */
#include "engine/platform/device.hpp"

#include "engine/base/log.hpp"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

constexpr std::array kSchemes{"https://", "http://", "file://"};

std::filesystem::path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is unset, empty or relative counts as missing and gives an empty path.
    return value && value[0] == '/' ? value : "";
}

std::string machineName() {
    std::string name;
    // Fails if the file is absent or empty, and the host name then stands in.
    if (std::ifstream("/etc/machine-id") >> name) return name;
    std::array<char, 256> host{};
    // One byte less than the array, so that a cut-off name still ends in a zero.
    gethostname(host.data(), host.size() - 1);
    return host.data();
}

} // namespace

std::string systemLanguage() {
    // SDL leaves the freeing of this list to the caller, and it may be null.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "en";
}

std::string systemPlatformName() {
    const std::string name = SDL_GetPlatform();
    // `hideStatusBar` compares with this name, not with SDL's.
    return name == "iOS" ? "iPhone OS" : name;
}

std::string systemDocumentsDirectory(std::string_view appName) {
    std::filesystem::path data = pathFromEnvironment("XDG_DATA_HOME");
    // Without `HOME` the path is relative, and so lies under the working directory.
    if (data.empty()) data = pathFromEnvironment("HOME") / ".local" / "share";
    return data / appName;
}

std::string programDirectory() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetBasePath(), SDL_free);
    return path ? path.get() : ".";
}

std::int64_t systemSeconds() {
    return std::time(nullptr);
}

std::string systemDeviceId() {
    std::uint64_t digest = 0xCBF29CE484222325; // FNV-1a
    // The cast keeps bytes above 127 from spreading their sign over the upper bits; the product
    // wraps at 64 bits.
    for (const char c : "device:" + machineName()) digest = (digest ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    // Padded with zeros, so that an id always has 16 digits.
    return fmt::format("{:016x}", digest);
}

bool Device::openAddress(const std::string& address) {
    if (std::ranges::none_of(kSchemes, [&](const char* scheme) { return address.starts_with(scheme); })) {
        log_.print("[Engine] - Cannot open \"{}\": not the address of a page", address);
        return false;
    }
    // Comes before the setting is checked, so listeners hear of the address even when no browser
    // is to start.
    onOpen.emit(address);
    // SDL hands the address to the system's opener as one argument; no shell reads it.
    if (!settings_.openAddresses || SDL_OpenURL(address.c_str()) == 0) return true;
    log_.print("[Engine] - Cannot open \"{}\": {}", address, SDL_GetError());
    return false;
}

void Device::keepScreenAwake() {
    SDL_DisableScreenSaver();
}

void Device::hideStatusBar() {
    const std::string system = systemPlatformName();
    if (system != "Android" && system != "iPhone OS") return;
    SDL_SetWindowFullscreen(SDL_GL_GetCurrentWindow(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace engine
