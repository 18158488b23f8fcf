/*
 * Shows the saved reserves as a grid of avatars, to be tapped open or dragged onto the bin, with a
 * button for a new one while there is room. Touches pass through onSelectUser, where the grip
 * admits one finger at a time, to letGo, which tells a tap from a drag. A drop on the bin leads
 * through a popup to onDeleteUser, which changes the saved list before the screen. An avatar's
 * index in the vector is its place in the grid, so arrange can restore the layout from that alone.
 */
#include "specialgames/animalreserve/selectreserve.hpp"

#include "core/genericpopupparams.hpp"
#include "core/libs/factories/advancedtext.hpp"
#include "core/libs/factories/elasticbutton.hpp"
#include "core/libs/instructions/drag.hpp"
#include "core/libs/navigationbuttons/relays.hpp"
#include "core/libs/pressable.hpp"
#include "specialgames/animalreserve/createreserve.hpp"
#include "specialgames/animalreserve/folders.hpp"
#include "specialgames/animalreserve/reservefile.hpp"

namespace pimbella::reserve {

namespace {

// From the centre of the screen.
constexpr Vec2 kTitleAt{0, -310};
constexpr Vec2 kGridAt{140, 0};

constexpr Size kAvatarSize{200, 200};
constexpr float kGridPitch = 220;
constexpr std::size_t kInARow = 4;
constexpr float kBinInset = 70;
constexpr float kBinOpensWithin = 269;
constexpr float kBinTakesWithin = 130;
constexpr float kTapReach = 20;
constexpr Millis kGlideTime = 300ms;

// Relative to the grid's first place: index 5 is row 1, column 1, and so lies at (220, 220).
Vec2 gridPlace(std::size_t index) {
    const std::size_t row = index / kInARow;
    return Vec2{static_cast<float>(index % kInARow), static_cast<float>(row)} * kGridPitch;
}

void glide(DisplayObject& object, Vec2 to) {
    object.cancelTweens().tween({.position = to, .scale = 1, .time = kGlideTime, .ease = outQuad});
}

} // namespace

SelectReserve::SelectReserve(App& app, const SceneSetup& setup) : SoleScene(app, setup) {
    useChosenLanguage();
    addBackground(inImages("savedgames/background.png"));
    DisplayObject& title = newAdvancedText(view, {.text = app._.t("CHOOSE A GAME"), .font = kTextFont, .fontSize = 60},
                                           centre + kTitleAt, TextStroke{5, kBlue}, TextShadow{.fromStroke = true});
    // The creator's panel stops 27 units above the title's centre, short of the accents of a capital: the title
    // gives way while the creator is open, so that nothing of it shows above the panel.
    title.everyFrame([this, &title] { title.visible = engine.scenes.overlayName() != scene::kCreateReserve; });

    bin = &view.add<PaperBin>(
        Vec2{engine.screen.width() - app.gWideScreenCorrection - kBinInset, engine.screen.height() - kBinInset});
    bin->whenTapped([this] { showDeleteInstructions(); });

    grid = &view.addGroup();
    // The avatars come first, because the button takes the place after the last of them and
    // gridPosition counts both.
    addAvatars();
    if (avatars.size() < kMaxReserves) addNewGameButton();
    grid->moveTo(gridPosition());
    app.gSoundManager.playMusic("maintheme", kForever);
}

// Places follow the order of the slots but not their gaps: slots 1 and 3 get places 0 and 1. A
// reserve without a picture is left out and takes no place, though it stays on the saved list.
void SelectReserve::addAvatars() {
    for (const int slot : savedGames.getSortedIds()) {
        const SavedGamesManager::Game* game = savedGames.getGameById(slot);
        if (game == nullptr) return engine.log.write("error loading games");
        Group& avatar = grid->addGroup(gridPlace(avatars.size()));
        if (avatar.tryAddImage(avatarPicture(game->second.avatarId), kAvatarSize) == nullptr) {
            avatar.remove();
            continue;
        }
        avatars.push_back({&avatar, game->first});
        // Captures the group and not its index, which shifts when an earlier avatar is deleted.
        avatar.onTouch([this, &avatar](const Touch& touch) {
            onSelectUser(avatar, touch);
            return true;
        });
    }
}

void SelectReserve::addNewGameButton() {
    ElasticButton& button = newElasticButton(*grid, inImages("savedgames/newgamebutton.png"), kAvatarSize,
                                             gridPlace(avatars.size()), [this] { createNewGame(); });
    // The creator opens as the button has sprung back; its pictures are got ready meanwhile, and only then, as
    // holding them while the list is up would take some 25 MB.
    button.whenPressed = [this] {
        if (!creatorReady) creatorReady = engine.preparation.prepare(CreateReserve::need(engine.files));
    };
    newGameButton = button;
}

/// Centres the places that are in use, so that dragging one avatar does not shift the others.
Vec2 SelectReserve::gridPosition() const {
    // Two places, at x 0 and 220, have their centre at 110, so the grid moves to 140 - 110 = 30
    // right of the screen's centre.
    Box places;
    for (std::size_t i = 0; i < avatars.size() + (newGameButton ? 1 : 0); ++i) places.include(gridPlace(i));
    return centre + kGridAt - places.centre();
}

// The avatar must still be in the list: for any other group the result is avatars.size(), one past
// the last valid index.
std::size_t SelectReserve::indexOf(const Group& avatar) const {
    return static_cast<std::size_t>(std::ranges::find(avatars, &avatar, &Avatar::group) - avatars.begin());
}

void SelectReserve::willShow(const SceneParams& params) {
    SoleScene::willShow(params);
    showBackButton(true);
}

void SelectReserve::didShow() {
    // With nothing to choose from, the creator opens by itself and the voice-over is not played.
    if (avatars.empty()) return autoOpen.restart(100ms, [this] { createNewGame(); });
    app.gSoundManager.directPlayVoiceOff("selectgame.mp3", kSpeechFolder);
}

void SelectReserve::willHide() {
    app.gSoundManager.stopVoiceOff();
    hint.remove();
    // A grip left over from an interrupted drag would block the next touch, which can begin only
    // without one.
    grip.reset();
}

void SelectReserve::createNewGame() {
    // Both the button and the timer of didShow lead here, so the creator may already be open.
    if (!engine.scenes.overlayName()) engine.scenes.showOverlay(scene::kCreateReserve, {.fade = kSceneFade});
}

void SelectReserve::onSelectUser(Group& avatar, const Touch& touch) {
    if (touch.began() && !grip) {
        avatar.cancelTweens().setScale(0.8F).toFront().takeFocus(touch);
        // Remembers where on the avatar the finger landed, so that the avatar does not jump to
        // centre itself under it.
        grip = Grip{touch.id, grid->contentToLocal(touch.position) - avatar.position()};
        autoOpen.cancel();
        // A deleted avatar may still be flying; the end of its flight would shut the bin in the
        // middle of this drag.
        flying.remove();
        bin->setOpen(false);
        return;
    }
    if (!grip || grip->finger != touch.id) return;

    if (touch.moved()) avatar.moveTo(grid->contentToLocal(touch.position) - grip->offset);
    // The avatar sits in the grid and the bin in the view, so their plain positions cannot be
    // compared.
    const float distanceToBin = distance(avatar.contentPosition(), bin->contentPosition());
    // During the drag the bin opens from afar, but on release it stays open just where letGo asks
    // about deletion. At a distance of 200 it is open while the finger moves and shuts when it
    // lifts.
    bin->setOpen(distanceToBin < (touch.moved() ? kBinOpensWithin : kBinTakesWithin));
    if (touch.released()) letGo(avatar, distanceToBin);
}

void SelectReserve::letGo(Group& avatar, float distanceToBin) {
    grip.reset();
    // Another finger has opened the creator meanwhile.
    if (engine.scenes.overlayName()) return onDeleteUser(avatar, false);
    if (distanceToBin < kBinTakesWithin) return askToDelete(avatar);

    const std::size_t index = indexOf(avatar);
    // Only the end point counts: an avatar dragged about and let go within 20 units of its own
    // place is taken as tapped.
    if (distance(avatar.position(), gridPlace(index)) > kTapReach) return glide(avatar, gridPlace(index));
    app.gSoundManager.playFX("tap");
    springBack(avatar, Press{}.springTime);
    gotoSceneLoading(app, scene::kAnimalReserve, ReserveParams{.savedGameId = avatars[index].pGameId});
}

void SelectReserve::askToDelete(Group& avatar) {
    // The handle guards against an avatar that has gone by the time the answer comes. A popup
    // closed without an answer counts as a no, so that the avatar returns from the bin to its
    // place.
    const auto answer = [this, asked = Handle(avatar)](bool yes) {
        if (asked) onDeleteUser(*asked, yes);
    };
    const GenericPopupParams question{
        .message = app._.t("Are you sure you want to delete this game?"),
        .okbuttontext = app._.t("Yes"),
        .cancelbuttontext = app._.t("No"),
        .audioHandler = engine.audio.load(kSpeechFolder + app.gConfig.getLanguage() + "/deletegame.mp3"),
        .callback = answer,
        .onUnanswered = [answer] { answer(false); }};
    engine.scenes.showOverlay(scene::kGenericPopup, {.params = question});
}

void SelectReserve::onDeleteUser(Group& avatar, bool confirmed) {
    const std::size_t index = indexOf(avatar);
    // deleteGame runs only after a yes. If the list cannot be written, the avatar goes back as
    // after a no, and screen and file still agree.
    if (!confirmed || !savedGames.deleteGame(avatars[index].pGameId)) {
        bin->setOpen(false);
        return arrange();
    }

    avatars.erase(avatars.begin() + static_cast<std::ptrdiff_t>(index));
    flying = avatar;
    // The avatar has left the vector, so a touch on it would find no valid index.
    avatar.touchable = false;
    // Moved from the grid to the view, whose coordinates bin->position() uses, and so that the
    // grid's own glide does not carry it along.
    view.insertKeepingPlace(avatar);
    avatar.tween({.position = bin->position(), .scale = 0.1F, .alpha = 0, .time = kGlideTime, .onComplete = [this] {
                      flying.remove();
                      bin->setOpen(false);
                  }});
    // The button is missing only while all eight places are taken. It now gets place 7, and starts
    // tiny so that the glide in arrange lets it grow to full size.
    if (!newGameButton) {
        addNewGameButton();
        newGameButton->setScale(kTiny);
    }
    arrange();
}

// Each glide also restores the scale to 1, which undoes the shrinking of a pressed avatar.
void SelectReserve::arrange() {
    for (std::size_t i = 0; i < avatars.size(); ++i) glide(*avatars[i].group, gridPlace(i));
    if (newGameButton) glide(*newGameButton, gridPlace(avatars.size()));
    glide(*grid, gridPosition());
}

void SelectReserve::showDeleteInstructions() {
    if (avatars.empty()) return;
    // Repeated taps on the bin replace the running hint instead of adding a second finger.
    hint.remove();
    auto& finger = view.add<DragHint>(DragHintParams{
        .from = avatars.front().group->contentPosition(), .to = bin->position(), .duration = 500ms, .iterations = 1});
    finger.startAnimation();
    hint = finger;
}

} // namespace pimbella::reserve
