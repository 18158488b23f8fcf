#pragma once

#include "core/smallapp.hpp"

namespace pimbella {

/// A book of one scene, on a screen that is as high as the design area.
struct SmallBook : SmallApp {
    SmallBook() : SmallApp({.size = {1280, 960}}) {}

    /// `scene` continues the scene's opening tag. The sounds "a" and "b" and the picture "p.png" are at hand.
    void open(const std::string& scene) {
        for (const char* name : {"book/a.wav", "book/b.wav"}) addSound(name);
        addPicture("book/p.png");
        addResource("book/book.xml", R"(<book id="tiny"><scenes><scene id="one" type="bookscene" )" + scene + R"(
            <preloading><sound id="a">a.wav</sound><sound id="b">b.wav</sound><speech id="hello">hello.wav</speech>
              <speech id="bye" iscommonresource="1">bye.wav</speech></preloading></scene></scenes></book>)");
        blankScreen();
        app().gBookManager.loadFromFile("book.xml", "book/");
        driver.takeLog();
        app().gBookManager.gotoScene("one");
        driver.waitForScene(scene::kBookScene);
    }

    static std::string picture(const char* id, const std::string& attributes = "", const std::string& inside = "") {
        return fmt::format(R"(<item type="image" id="{}" left="300" top="300" width="80" height="80" {}>)"
                           "<file>p.png</file>{}</item>",
                           id, attributes, inside);
    }

    static std::string layer(const std::string& items) { return "<layers><layer>" + items + "</layer></layers>"; }

    Vec2 onScreen(Vec2 designPoint) const { return designPoint + designOrigin(engine().screen.size()); }

    /// The names of the sounds that were started since the last look, without folder and ending.
    std::string heard() {
        std::string names;
        for (const auto& sound : driver.takeLog().sounds) {
            names += (names.empty() ? "" : " ") + std::filesystem::path(sound.file).stem().string();
        }
        return names;
    }
};

} // namespace pimbella
