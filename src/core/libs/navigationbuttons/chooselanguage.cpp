/*
 * Shows a centred grid of language buttons over a backdrop and switches the app to the language
 * that is tapped. The constructor takes the codes from the config, and each button leads to
 * changeLanguage. The config gets the new code at once, but the screen is rebuilt only after a
 * short wait, by way of the language relay scene.
 */
#include "core/libs/navigationbuttons/chooselanguage.hpp"

#include "core/libs/navigationbuttons/relays.hpp"

namespace pimbella {

namespace {

constexpr int kPerRow = 5;
constexpr Vec2 kSpacing{250, 260};
constexpr Size kButtonSize{200, 200};
constexpr Vec2 kLabelOffset{-3, -5};
constexpr Millis kReloadDelay = 200ms;

constexpr std::pair<std::string_view, const char*> kLanguageNames[] = {
    {"en", "English"},  {"es", "Español"},   {"la", "Español (Latino)"}, {"de", "Deutsch"}, {"fr", "Français"},
    {"it", "Italiano"}, {"pt", "Português"}, {"ru", "русский"},          {"ca", "Català"},  {"uk", "English (GB)"},
    {"tr", "Türk"},
};

std::string nameOf(const std::string& code) {
    for (const auto& [known, name] : kLanguageNames) {
        if (known == code) return name;
    }
    return code;
}

/// Relative to the centre of the grid, in which every row is centred.
Vec2 placeOf(int index, int count) {
    // With 7 languages there are 2 rows, and the second holds 2 buttons. Index 5 opens that row,
    // so its x is 250 * (0 - 2 + 1) / 2 = -125 and its y is 260 * (2 - 2 + 1) / 2 = 130.
    const int row = index / kPerRow;
    const int inRow = std::min(kPerRow, count - row * kPerRow);
    const int rows = (count + kPerRow - 1) / kPerRow;
    const auto fromMiddle = [](int at, int of) { return static_cast<float>(2 * at - of + 1) / 2; };
    return {kSpacing.x * fromMiddle(index % kPerRow, inRow), kSpacing.y * fromMiddle(row, rows)};
}

} // namespace

ChooseLanguage::ChooseLanguage(App& app, const SceneSetup& setup)
    : AppScene(app, setup), target(setup.params.get<ChooseLanguageParams>().scene) {
    addBackdrop().whenTapped([this] { engine.scenes.hideOverlay(); });
    const auto& codes = app.gConfig.getAvailableLanguages();
    const auto count = static_cast<int>(codes.size());
    for (int i = 0; i < count; ++i) addButton(codes[i], centre + placeOf(i, count));
}

void ChooseLanguage::addButton(const std::string& code, Vec2 at) {
    Group& button = view.addGroup(at);
    button.addImage("resource/common/genericbutton.png", kButtonSize);
    button.addText({.text = nameOf(code), .font = kTextFont, .fontSize = 28, .width = 170, .align = Align::Centre},
                   kLabelOffset, kRed);
    button.whenTapped([this, &button, code] { changeLanguage(button, code); });
}

void ChooseLanguage::changeLanguage(DisplayObject& button, const std::string& code) {
    app.gSoundManager.playFX("tap");
    button.setScale(1.1F);
    // The language in use needs no rebuild, so the overlay just closes.
    if (code == app.gConfig.getLanguage()) return engine.scenes.hideOverlay();
    app.gConfig.forceLanguage(code);
    // The screen beneath owns the wait: it must be rebuilt even if a second tap or the back key closes the chooser.
    engine.scenes.current()->untilHidden.after(kReloadDelay, [&app = app, target = target] {
        // The lambda holds the app and a copy of the target, not the chooser, which may be gone
        // when the wait ends.
        app.gotoScene(scene::kLanguageReload, {kRelayFade, RelaySceneParams{target}}, AddToHistory::No);
    });
}

} // namespace pimbella
