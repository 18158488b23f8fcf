/*
 * Builds a folding list of country flags and reports the one that is tapped. The constructor ends
 * with a choice of its own, so the callback runs once before anyone taps. Both the button and a
 * choice go through toggleVisibility, and the panel's yScale is the only state that tells folded
 * from unfolded.
 */
#include "specialgames/dressupgame/flagselector.hpp"

#include "core/app.hpp"
#include "engine/widgets/scrollview.hpp"
#include "specialgames/dressupgame/catalogue.hpp"
#include "specialgames/dressupgame/resources.hpp"

namespace pimbella::dressup {

namespace {

constexpr float kBottomMargin = 20;
constexpr Size kButtonSize{184, 100};
constexpr Vec2 kChosenFlagAt{-84, -50};

constexpr Vec2 kPanelCorner{0, -30};
constexpr Size kPanelSize{184, 428};
constexpr Millis kFoldTime = 200ms;

constexpr ScrollViewOptions kList{.size = {150, 352}, .padding = {.bottom = 50}};
constexpr Vec2 kListAt{5, -31};
constexpr Size kFlagSize{110, 78};
constexpr Vec2 kFirstFlagAt{78, 60};
constexpr float kFlagPitch = 100;

} // namespace

FlagSelector::FlagSelector(Engine& engine, App& app, OnSelect onSelect)
    : Group(engine), app(app), onSelect(std::move(onSelect)), panel(addAnchoredGroup(kPanelCorner)) {
    moveTo({engine.screen.width() - app.gWideScreenCorrection, engine.screen.height() - kBottomMargin});
    panel.anchor = kBottomRight;
    panel.addImage(inRoomFolder("flagselector/flagscrollviewbg.png"), kPanelSize);
    addFlags();

    Image& button = addImage(inRoomFolder("flagselector/flagselectorbutton.png"), kButtonSize);
    button.anchor = kBottomRight;
    button.whenTapped([this] { toggleVisibility(PlayTap::Yes); });
    // Comes last: selectFlag returns at once unless the panel stands at full height, and it folds
    // the panel. It also calls onSelect before the constructor returns, so the receiver must be
    // ready by then.
    selectFlag(kAllCountries, PlayTap::No);
}

void FlagSelector::addFlags() {
    std::vector<std::string> ids = app.gCountryInfoManager.getCountriesIds();
    ids.insert(ids.begin(), kAllCountries);
    std::vector<FileRef> files;
    std::ranges::transform(ids, std::back_inserter(files), flagThumb);
    const auto decoded = engine().textures.prefetch(files);

    auto& list = panel.add<ScrollView>(kList);
    list.moveTo(kListAt);
    Vec2 at = kFirstFlagAt;
    for (const std::string& id : ids) {
        list.content().addImage(flagThumb(id), kFlagSize, at).whenTapped([this, id] { selectFlag(id, PlayTap::Yes); });
        at.y += kFlagPitch;
    }
}

void FlagSelector::selectFlag(const std::string& id, PlayTap playTap) {
    // A folding panel is already below full height, so a quick second tap on a flag is ignored.
    if (!unfolded()) return;
    chosenFlag.remove();
    chosenFlag = addImage(flagThumb(id), kFlagSize, kChosenFlagAt);
    toggleVisibility(playTap);
    app.gSoundManager.directPlayVoiceOff(id + ".mp3");
    onSelect(id);
}

void FlagSelector::toggleVisibility(PlayTap playTap) {
    if (playTap == PlayTap::Yes) app.gSoundManager.playFX("tap");
    // A tap at a yScale of 0.4 opens the panel, whichever way it was moving; the old tween must
    // not pull against the new one.
    panel.cancelTweens();
    if (unfolded()) {
        panel.tween({.yScale = kTiny, .time = kFoldTime, .ease = inQuad});
    } else {
        panel.tween({.yScale = 1, .time = kFoldTime, .ease = outQuad});
    }
}

} // namespace pimbella::dressup
