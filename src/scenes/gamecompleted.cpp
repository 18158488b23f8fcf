/*
 * Plays the celebration as a chain in which each step starts the next by a timer, a tween's end, a
 * tap or a skeleton event. The constructor sets the stage, and willShow() decides whether a reward
 * is due by creating the card or leaving its handle empty. Without a card or a suitcase, cheer()
 * goes straight to the world map. Otherwise the suitcase falls, waits for a tap, opens and gives
 * the reward before leaving.
 */
#include "scenes/gamecompleted.hpp"

#include "core/libs/factories/spineobject.hpp"
#include "scenes/confetti.hpp"

namespace pimbella {

namespace {

constexpr const char* kFolder = "resource/gamecompleted/";
constexpr Size kRaysSize{1024, 1024};
constexpr Size kCardSize{981, 225};
constexpr float kSuitcaseScale = 1.5F;
constexpr Color kFlashColor = Color::hex(0xffde2d, 0.8F);

// Below the screen's centre.
constexpr float kCharacterY = 430;
constexpr float kSuitcaseY = 350;
constexpr float kRaysY = 283;
constexpr float kCardY = 290;

constexpr Millis kCheerTime = 2000ms;
constexpr Millis kRewardTime = 3500ms;

std::string inFolder(const std::string& name) {
    return kFolder + name;
}

} // namespace

GameCompleted::GameCompleted(App& app, const SceneSetup& setup) : AppScene(app, setup) {
    addBackdrop(kBlue.withAlpha(0.8F));
    // The skeletons' animations draw parts of them very small, and the rays and the card grow from nothing, which
    // needs mipmaps: these are made with the pictures, on the background threads, not in the middle of the show.
    Need need;
    need.skeleton(skeletonIn(kFolder, "character"), true).skeleton(skeletonIn(kFolder, "suitcase"), true);
    need.picture(inFolder("rays.png"), Size{});
    // The same question that willShow() asks later, so the card's picture is prepared just when it
    // will be needed.
    if (!app.gProgressManager.isGameCompleted(app.gSelectedCountry))
        need.picture(inFolder(app.gSelectedCountry + ".png"), Size{});
    const Ticket prepared = engine.preparation.prepareNow(need);

    character = newSpineObject(view, skeletonIn(kFolder, "character"));
    if (character) {
        // Waits outside the left edge until didShow() slides it in. The suitcase likewise waits
        // above the top.
        character->moveTo({-character->width() / 2, centre.y + kCharacterY});
        character->setAnimation(0, "jump", true);
    }
    suitcase = newSpineObject(view, skeletonIn(kFolder, "suitcase"));
    if (suitcase) suitcase->moveTo({centre.x, -suitcase->height()}).setScale(kSuitcaseScale);

    // The mask stands still while the rays turn behind it.
    Group& raysGroup = view.addGroup(centre + Vec2{0, kRaysY});
    raysGroup.setMask(inFolder("raysmask.png"));
    rays = raysGroup.addImage(inFolder("rays.png"), kRaysSize);
    rays->visible = false;

    view.add<Confetti>();
    app.gSoundManager.stopMusic();
    showBackButton(false);
}

void GameCompleted::willShow(const SceneParams& /*params*/) {
    const std::string& country = app.gSelectedCountry;
    // Asked before the country is recorded, as the answer changes with that. Recording comes at
    // the start of the show, so a child who leaves before opening the suitcase has still completed
    // the game, and gets no card next time.
    if (app.gProgressManager.isGameCompleted(country)) return;
    app.gProgressManager.completeGame(country);
    card = view.addImage(inFolder(country + ".png"), kCardSize, centre + Vec2{0, kCardY});
    card->setScale(kTiny).visible = false;
}

void GameCompleted::didShow() {
    sayOneOf("gamecompleted", 5);
    if (character) character->tween({.x = centre.x, .time = 500ms, .ease = outQuad});
    // Just as the character arrives, its slide also taking 500 ms.
    untilHidden.after(500ms, [this] { cheer(); });
}

void GameCompleted::cheer() {
    app.gSoundManager.playMusic("endgame", kForever);
    engine.audio.play(kCrowdSound);
    // The later steps use the card and the suitcase without checking them, so this is the test
    // that protects them.
    if (!card || !suitcase) return leaveAfter(kCheerTime);
    untilHidden.after(kCheerTime, [this] { dropSuitcase(); });
}

void GameCompleted::dropSuitcase() {
    sayOneOf("givereward", 4);
    if (character) character->tween({.x = engine.screen.width() + character->width(), .time = 500ms, .ease = inQuad});
    // The fall starts after 1000 ms, when the character has been gone for 500 ms, and the suitcase
    // can be tapped after 1700 ms.
    suitcase->tween({.y = centre.y + kSuitcaseY,
                     .time = 700ms,
                     .delay = 1000ms,
                     .ease = outBounce,
                     .onStart = [this] { playEffect("suitcasefalls"); },
                     .onComplete = [this] { waitForTap(); }});
}

void GameCompleted::waitForTap() {
    // Connected only after landing, so taps on the falling suitcase do nothing.
    suitcase->whenTapped([this] { openSuitcase(); });
    suitcase->setAnimation(0, "waitfortouch", true);
}

void GameCompleted::openSuitcase() {
    // A second tap must not start the opening again.
    suitcase->clearListeners();
    // Connected before the animation starts, so that its event cannot be missed. The reward
    // follows the "open" event within the animation, not the animation's end.
    suitcase->onEvent.connect(untilHidden, [this](const SkeletonEvent& event) {
        if (event.phase != SkeletonEvent::Phase::AnimationEvent || event.name != "open") return;
        // One reward only, even if the event came again.
        suitcase->onEvent.clear();
        giveReward();
    });
    suitcase->setAnimation(0, "open", false);
}

void GameCompleted::giveReward() {
    Rect& flash = view.addRect(engine.screen.size(), centre, kFlashColor);
    flash.blend = Blend::Add;
    flash.tween({.alpha = 0, .time = 200ms});
    playEffect("opencase");
    playEffect("givereward");
    showRays();
    showCard();
    leaveAfter(kRewardTime);
}

void GameCompleted::showRays() {
    rays->setScale(kTiny).visible = true;
    rays->tween({.rotation = 360, .time = 30s, .iterations = kForever});
    rays->tween({.scale = 1, .time = 300ms, .ease = outBack});
    // The pulse waits 300 ms for the growth above to end, as both drive the scale. The rotation is
    // a tween of its own and goes on throughout, one turn in 30 s.
    rays->tween(
        {.scale = 0.8F, .alpha = 0.6F, .time = 2000ms, .delay = 300ms, .ease = thereAndBack, .iterations = kForever});
}

void GameCompleted::showCard() {
    card->visible = true;
    // Rises 290 to the centre while it grows; the pulse below starts when these 500 ms are over.
    card->tween({.y = centre.y, .scale = 1, .time = 500ms, .ease = outBack});
    card->tween({.scale = 1.05F, .time = 1000ms, .delay = 500ms, .ease = thereAndBack, .iterations = kForever});
}

void GameCompleted::willHide() {
    suitcase.remove();
    character.remove();
    // Several of these tweens repeat forever and would not end by themselves.
    view.cancelTweensInside();
    app.gSoundManager.setMusicVolume();
    // A press of the back button just before the overlay came closes it, and the child needs a way out of the book.
    showBackButton(true);
}

void GameCompleted::sayOneOf(const char* line, int count) const {
    // The files are numbered from 1: "givereward" with a draw of 3 plays givereward3.mp3. The
    // count must match the recordings.
    app.gSoundManager.directPlayVoiceOff(fmt::format("{}{}.mp3", line, engine.random.between(1, count)));
}

void GameCompleted::playEffect(const char* name) const {
    engine.audio.play(fmt::format("resource/common/sound/{}.mp3", name));
}

void GameCompleted::leaveAfter(Millis delay) {
    untilHidden.after(delay, [this] { app.gotoScene(scene::kWorldMap); });
}

} // namespace pimbella
