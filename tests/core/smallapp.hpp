/*
 * Starts the app through a driver on a temporary resource directory and gives tests short ways to
 * write files, read documents and reach the app. The constructor starts the app before a test can
 * add anything, so whatever is read at the start needs a driver restart after it is added.
 */
#pragma once

#include "drive/driver.hpp"
#include "engine/audio/tones.hpp"

#include <gmock/gmock.h>

#include <filesystem>

namespace pimbella {

/// The whole app on a resource directory that holds only what a test puts there.
struct SmallApp : testing::Test {
    explicit SmallApp(LaunchOptions options = {}) : driver(with(std::move(options))) {}

    void addResource(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path path = resources.path() + "/" + name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    void addPicture(const std::string& name) const { addResource(name, *encodePng({4, 4, {255, 255, 255, 255}})); }
    // The bytes are WAV whatever extension the name has.
    void addSound(const std::string& name, Millis length = 500ms) const { addResource(name, wavTone(length)); }

    // A document that cannot be read looks the same as an empty one.
    std::string document(const std::string& name) const { return engine().files.read(inDocuments(name)).value_or(""); }
    void setDocument(const std::string& name, std::string_view text) const {
        ASSERT_TRUE(engine().files.write(inDocuments(name), text));
    }

    App& app() const { return driver.app(); }
    Engine& engine() const { return driver.engine(); }

    /// An empty screen that takes input and stays.
    Group& blankScreen() {
        engine().scenes.define("blank", [](const SceneSetup& setup) { return std::make_unique<Scene>(setup); });
        engine().scenes.gotoScene("blank");
        return engine().scenes.current()->view;
    }

    // Declared before the driver, because with() reads its path while the driver is being
    // constructed; it is also destroyed after the driver.
    TemporaryDirectory resources;
    Driver driver;

private:
    LaunchOptions with(LaunchOptions options) const {
        options.resources = resources.path();
        return options;
    }
};

} // namespace pimbella
