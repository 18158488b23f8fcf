/*
 * Parks the options hidden at x 100 and slides them to x -20 and back when the main button is
 * pressed. toggleOptions is the only place where the folded state changes, and the timers call it
 * just as the button does. They share one timer, so at most one automatic toggle is waiting. An
 * option runs the item's callback if it has one, else the built-in action for its picture name.
 */
#include "core/libs/navigationbuttons/optionsmenu.hpp"

#include "core/app.hpp"
#include "core/libs/pressable.hpp"

namespace pimbella {

namespace {

constexpr Size kOptionSize{100, 100};
constexpr float kFirstTop = 109;
constexpr float kPitch = 105;
constexpr float kFoldedX = 100;
constexpr float kUnfoldedX = -20;

constexpr Millis kSlideTime = 300ms;
constexpr Millis kStagger = 100ms;
constexpr Millis kFoldWhenIdle = 5000ms;
constexpr Millis kFoldAfterUse = 1000ms;

std::string pictureOf(const std::string& name) {
    return "resource/common/" + name + ".png";
}

} // namespace

OptionsMenu::OptionsMenu(Engine& engine, App& app, const std::vector<OptionsMenuItem>& items,
                         std::function<void(bool)> onToggle, Direction direction)
    : Group(engine), app(app), pCallback(std::move(onToggle)) {
    for (const OptionsMenuItem& item : items) {
        // The count so far is the index of the new option. The third has a step of 210, which puts
        // its top at 109 + 210 = 319 downwards or at -105 - 210 = -315 upwards.
        const float step = kPitch * static_cast<float>(pButtons.size());
        addOption(item, direction == Direction::Down ? kFirstTop + step : -kPitch - step);
    }

    // Added after the options, so that it is drawn over them as they slide.
    Image& mainButton = addImage(pictureOf("optionsbutton"), kBackButtonSize);
    mainButton.anchor = kTopRight;
    mainButton.swallowTaps();
    makePressable(mainButton, app.gSoundManager, {.action = [this] { toggleOptions(); }});
}

void OptionsMenu::addOption(const OptionsMenuItem& item, float top) {
    // The slot slides and the button in it squashes, so that a press cannot strand an option half way.
    Group& slot = *pButtons.emplace_back(&addGroup({kFoldedX, top}));
    slot.visible = false;
    Group& button = slot.addAnchoredGroup();
    button.anchor = kTopRight;
    Image& picture = button.addImage(pictureOf(item.file), kOptionSize);
    if (item.file == "musicon") {
        musicOn = picture;
        musicOff = button.addImage(pictureOf("musicoff"), kOptionSize);
        showMusicSwitch();
    }

    const auto use = [this, action = item.callback ? item.callback : builtInAction(item.file)] {
        if (action) action();
        pTimer.restart(kFoldAfterUse, [this] { toggleOptions(); });
    };
    button.swallowTaps();
    makePressable(button, app.gSoundManager, {.action = use});
}

std::function<void()> OptionsMenu::builtInAction(const std::string& file) {
    if (file == "musicon") return [this] { toggleMusic(); };
    if (file == "languagebutton")
        return [this] { engine().scenes.showOverlay(scene::kChooseLanguage, {.fade = kSceneFade}); };
    return {};
}

void OptionsMenu::toggleOptions() {
    // A toggle that is still waiting would otherwise flip the menu back soon after this one.
    pTimer.cancel();
    const auto count = static_cast<int>(pButtons.size());
    for (int i = 0; i < count; ++i) {
        Group& slot = *pButtons[i];
        // A fold still under way must not go on beside the new slide, since its completion would
        // hide a slot that has just been told to unfold.
        slot.cancelTweens();
        if (pIsFolded) {
            slot.visible = true;
            slot.tween({.x = kUnfoldedX, .time = kSlideTime, .delay = kStagger * i, .ease = outQuad});
        } else {
            // Folding runs in the opposite order to unfolding. Of three options the last leaves at
            // once and the first after 200 ms. Each slot stays visible until its own slide is
            // over.
            slot.tween({.x = kFoldedX,
                        .time = kSlideTime,
                        .delay = kStagger * (count - 1 - i),
                        .ease = outQuad,
                        .onComplete = [&slot] { slot.visible = false; }});
        }
    }
    pIsFolded = !pIsFolded;
    if (pCallback) pCallback(pIsFolded);
    if (!pIsFolded) pTimer.restart(kFoldWhenIdle, [this] { toggleOptions(); });
}

void OptionsMenu::toggleMusic() {
    const bool on = !app.gConfig.getMusicOn();
    app.gConfig.setMusicOn(on);
    showMusicSwitch();
    on ? app.gSoundManager.resumeMusic() : app.gSoundManager.pauseMusic();
}

void OptionsMenu::showMusicSwitch() {
    // A menu without a "musicon" item has neither picture, but toggleMusic can still be called on
    // it.
    if (!musicOn || !musicOff) return;
    musicOn->visible = app.gConfig.getMusicOn();
    musicOff->visible = !musicOn->visible;
}

} // namespace pimbella
