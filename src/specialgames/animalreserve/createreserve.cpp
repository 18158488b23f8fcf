/*
 * Lays a panel over the current scene with a row of free avatars, a carousel of landscapes and a
 * PLAY button. Tapping an avatar records the choice at once, whereas the landscape is read from
 * the carousel only when PLAY is pressed. Both then travel as parameters to the board's scene. The
 * pictures are listed separately in need(), which the constructor also uses, so a picture added to
 * the layout belongs there too.
 */
#include "specialgames/animalreserve/createreserve.hpp"

#include "core/libs/factories/advancedtext.hpp"
#include "core/libs/factories/elasticbutton.hpp"
#include "core/libs/navigationbuttons/relays.hpp"
#include "core/libs/pressable.hpp"
#include "specialgames/animalreserve/folders.hpp"
#include "specialgames/animalreserve/reservefile.hpp"
#include "specialgames/animalreserve/savedgamesmanager.hpp"
#include "specialgames/animalreserve/templates.hpp"

namespace pimbella::reserve {

namespace {

constexpr Color kDeepBlue = Color::hex(0x006fc0);
constexpr Color kLabelColor = Color::hex(0xffe50a);

// From the centre of the screen.
constexpr Vec2 kTitleAt{0, -290};
constexpr float kHeadingLeft = -550;
constexpr Vec2 kFirstAvatar{-490, -130};
constexpr Vec2 kCarouselAt{0, 80};
constexpr Vec2 kPlayAt{440, 270};

// Together with the smallest share below, this sets the size that need() asks for: 520 by 275
// becomes 156 by 82.5.
constexpr Size kCardPicture{520, 275};
/// The carousel shrinks the cards towards its sides, to about this share of their size where they are still seen.
constexpr float kSmallestCard = 0.3F;
constexpr Size kPanelSize{1165, 674};
constexpr Size kAvatarFrameSize{130, 130};
constexpr Size kAvatarSize{120, 120};
constexpr Size kPlaySize{236, 89};
constexpr float kHeadingWidth = 700;
// Leaves a gap of 10 between neighbouring frames, which are 130 wide.
constexpr float kAvatarPitch = 140;
constexpr float kUnselectedScale = 0.9F;

TextOptions inAppFont(std::string text, float size, float width = 0) {
    return {.text = std::move(text), .font = kTextFont, .fontSize = size, .width = width};
}

// The file name is built from the template's id, so a new template needs a picture named to match.
FileRef thumbnailOf(const ReserveTemplate& landscape) {
    return inImages(fmt::format("savedgames/templatethumb{}.png", landscape.id));
}

} // namespace

CreateReserve::CreateReserve(App& app, const SceneSetup& setup) : AppScene(app, setup) {
    useChosenLanguage();
    // Mostly ready already, from the list; the cards out of sight go to the GPU before the carousel turns them in.
    const Ticket prepared = engine.preparation.prepareNow(need(engine.files));
    // Added before the panel so that it lies beneath it. Multiplying by the deep blue darkens the
    // scene behind, and swallowing input keeps touches from reaching that scene.
    Rect& backdrop = view.addRect(kDesignArea, centre, kDeepBlue);
    backdrop.blend = Blend::Multiply;
    backdrop.swallowInput();
    view.addImage(inImages("savedgames/popupbg.png"), kPanelSize, centre);
    newAdvancedText(view, inAppFont(app._.t("CREATE NEW RESERVE"), 55), centre + kTitleAt, TextStroke{5, kDeepBlue});

    addHeading("Choose an avatar", -220);
    addAvatars();
    addHeading("Choose a template", -30);
    addCarousel();
    addPlayButton();
    showBackButton(true);
}

void CreateReserve::addHeading(const std::string& key, float y) {
    // Text is placed by the centre of its box, so half the width is added to keep the left edge at
    // -550: the centre comes to -550 + 350 = -200.
    newAdvancedText(view, inAppFont(app._.t(key), 35, kHeadingWidth),
                    centre + Vec2{kHeadingLeft + kHeadingWidth / 2, y}, TextStroke{3, kDeepBlue});
}

void CreateReserve::addAvatars() {
    Vec2 at = centre + kFirstAvatar;
    // Asks for the same list as need(), so the avatars shown are those whose pictures were
    // prepared. They stand at -490, -350, -210 and so on from the centre.
    for (const int avatarId : SavedGamesManager(engine.files).getFreeAvatars()) {
        Group& group = view.addGroup(at);
        at.x += kAvatarPitch;
        // The frame goes in before the avatar's picture and so lies behind it. It is 10 larger
        // each way, which leaves a rim of 5 showing around the chosen one.
        avatars.push_back(
            {avatarId, &group, &group.addImage(inImages("savedgames/selectedavatar.png"), kAvatarFrameSize)});
        group.addImage(avatarPicture(avatarId), kAvatarSize);
        makePressable(group, app.gSoundManager,
                      {.squash = {0.7F, 0.7F}, .action = [this, avatarId] { selectAvatar(avatarId); }});
    }
    // The first free avatar starts out chosen. The check matters because front() must not be
    // called on an empty vector.
    if (!avatars.empty()) selectAvatar(avatars.front().pId);
}

Need CreateReserve::need(Files& files) {
    Need need;
    need.picture(inImages("savedgames/popupbg.png"), kPanelSize)
        .picture(inImages("savedgames/selectedavatar.png"), kAvatarFrameSize)
        .picture(inImages("savedgames/selectbutton.png"), kPlaySize)
        .mask(inImages("savedgames/circularscrollmask.png"));
    // Reads the saved games through the files it is given, since this function is static and can
    // run before the overlay exists.
    for (const int avatarId : SavedGamesManager(files).getFreeAvatars())
        need.picture(avatarPicture(avatarId), kAvatarSize);
    for (const ReserveTemplate& landscape : kTemplates) {
        need.picture(thumbnailOf(landscape),
                     Size{kCardPicture.width * kSmallestCard, kCardPicture.height * kSmallestCard});
    }
    return need;
}

void CreateReserve::addCarousel() {
    std::vector<CarouselItem> cards;
    // Cards follow the order of kTemplates and carry the template's id, which is what startGame()
    // gets back from the carousel.
    for (const ReserveTemplate& landscape : kTemplates) {
        Group& card = view.addGroup();
        card.addImage(thumbnailOf(landscape), kCardPicture, {0, 30});
        card.addText(inAppFont(landscape.label(app.gConfig.getLanguage()), 35), {0, 190}, kLabelColor);
        // Tapping a card does not start the game; it makes PLAY jump to show what to press next.
        // The button is created after the carousel but still within the constructor, so the
        // pointer is set before a tap can arrive.
        cards.push_back({&card, landscape.id, [this](const Tap&) { makePlayJump(); }});
    }
    carousel.init(view, std::move(cards), centre + kCarouselAt)->setMask(inImages("savedgames/circularscrollmask.png"));
}

void CreateReserve::addPlayButton() {
    playButton = &newElasticButton(view, inImages("savedgames/selectbutton.png"), {236, 89}, centre + kPlayAt,
                                   [this] { startGame(); });
    playButton->swallowTaps();
    newAdvancedText(*playButton, inAppFont(app._.t("PLAY"), 40), {0, -7}).setFillColor(kDeepBlue);
}

void CreateReserve::selectAvatar(int avatarId) {
    pSelectedAvatar = avatarId;
    // Goes over all avatars, so that exactly one frame is visible whichever was chosen before. The
    // others shrink to 0.9; their tweens are cancelled first, as a running one would overwrite
    // that scale. The chosen group's scale is left alone here.
    for (const Avatar& avatar : avatars) {
        avatar.pSelectedFrame->visible = avatar.pId == avatarId;
        if (avatar.pId != avatarId) avatar.group->cancelTweens().setScale(kUnselectedScale);
    }
}

void CreateReserve::makePlayJump() {
    // Starts from 0.7 on each call, with the earlier spring cancelled, so that quick taps on the
    // cards do not set two tweens against each other.
    springBack(playButton->cancelTweens().setScale(0.7F), 700ms);
}

void CreateReserve::startGame() {
    // The back button may have closed the overlay while PLAY was springing back.
    if (app.getCurrentSceneName() != scene::kCreateReserve) return;
    // Falls back to the first template when the carousel reports no selection.
    const std::string templateId = carousel.getSelectedItemId().value_or(kTemplates[0].id);
    gotoSceneLoading(app, scene::kAnimalReserve, ReserveParams{.templateId = templateId, .avatarId = pSelectedAvatar});
}

void CreateReserve::didShow() {
    app.gSoundManager.directPlayVoiceOff("choosetemplate.mp3", kSpeechFolder);
}

void CreateReserve::willHide() {
    app.gSoundManager.stopVoiceOff();
}

void CreateReserve::didHide() {
    // The carousel belongs to the app's run state and the scene merely refers to it, so it does
    // not go away with the scene. It is cleared once the overlay is out of sight.
    carousel.destroy();
}

} // namespace pimbella::reserve
