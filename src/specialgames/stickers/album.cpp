/*
 * Lays out the sticker album and runs it. The constructor reads the table of stickers and sorts
 * them by saved status: those waiting go into the strip, those already placed onto the page layer.
 * The strip hands each dropped sticker to tryToPlace, which accepts it near its spot on the open
 * page. The open page is kept in AlbumState, which the page buttons change through gotoPage and
 * which the drop test reads.
 */
#include "specialgames/stickers/album.hpp"

#include "core/libs/factories/elasticbutton.hpp"
#include "core/libs/particledesigner.hpp"
#include "specialgames/stickers/strip.hpp"

#include <ranges>

namespace pimbella::stickers {

namespace {

constexpr int kPages = 4;
constexpr float kReach = 150;

// From the screen's centre.
constexpr Vec2 kBookCentre{0, -72};
constexpr Vec2 kStripCentre{0, 288};
constexpr Vec2 kToNextButton{420, 0}; ///< From the book's centre.

constexpr Size kBookSize{864, 567};
constexpr Size kButtonSize{260, 81};
constexpr Size kFrameSize{998, 149};

FileRef inFolder(const std::string& name) {
    return kFolder + name;
}

FileRef pageFile(int page) {
    return inFolder(fmt::format("page{}.png", page));
}

} // namespace

Album::Album(App& app, const SceneSetup& setup)
    : SoleScene(app, setup), state(app.runState<AlbumState>()),
      entries(parseStickers(loadXml(engine.files, inFolder("stickers.xml")))) {
    app.gSoundManager.stopVoiceOff();
    useChosenLanguage();

    std::vector<FileRef> pictures{inFolder("background.png"), inFolder("book.png"), inFolder("scrollfront.png")};
    for (const StickerEntry& entry : entries) {
        if (app.gProgressManager.isGameCompleted(entry.id)) pictures.push_back(entry.picture());
    }
    const auto decoded = engine.textures.prefetch(pictures);

    addBackground(inFolder("background.png"));
    // The buttons go in before the book and so lie partly behind it: the next one spans 290 to 550
    // from the book's centre and the book ends at 432, which leaves 118 units showing.
    previousButton = addPageButton("previousbutton.png", -1);
    nextButton = addPageButton("nextbutton.png", +1);
    view.addImage(inFolder("book.png"), kBookSize, centre + kBookCentre);
    pageLayer = view.addGroup();
    addStickers();
    view.addImage(inFolder("scrollfront.png"), kFrameSize, centre + kStripCentre);
    // The strip needs this layer as its drag layer, so it had to exist first; raised now, it lets
    // a dragged sticker pass over the strip and its frame.
    pageLayer->toFront();

    showBackButton(true);
    app.gSoundManager.stopMusic();
}

DisplayObject& Album::addPageButton(const char* picture, int step) {
    const Vec2 at = centre + kBookCentre + kToNextButton * static_cast<float>(step);
    return newElasticButton(view, inFolder(picture), kButtonSize, at, [this, step] { nextPage(step); });
}

void Album::addStickers() {
    auto& strip = view.add<Strip>(*pageLayer, [this](Sticker& sticker) { return tryToPlace(sticker); });
    strip.moveTo(centre + kStripCentre);
    for (const StickerEntry& entry : std::views::reverse(entries)) {
        const StickerStatus status = app.gProgressManager.getStickerStatus(entry.id);
        anyEarned |= status != sticker::kNotAchieved;
        if (status == sticker::kAchieved) strip.append(entry);
        if (status != sticker::kPlaced) continue;
        // The page layer owns the sticker; `placed` just points to it.
        Sticker& sticker = *placed.emplace_back(&pageLayer->add<Sticker>(entry));
        sticker.moveTo(spotOf(sticker));
    }
}

void Album::willShow(const SceneParams& params) {
    SoleScene::willShow(params);
    gotoPage(state.gLastAlbumPage);
}

void Album::didShow() {
    if (!anyEarned) app.gSoundManager.directPlayVoiceOff("nostickers.mp3");
}

void Album::destroy() {
    app.gSoundManager.stopVoiceOff();
}

void Album::gotoPage(int page) {
    // nextPage adds its step unchecked, so a page beyond either end is turned away here.
    if (page < 1 || page > kPages) return;
    state.gLastAlbumPage = page;
    previousButton->visible = page > 1;
    nextButton->visible = page < kPages;
    pagePicture.remove();
    pagePicture = pageLayer->addImage(pageFile(page), kDesignArea, centre);
    // A new picture lands on top of the layer, where it would cover the stickers.
    pagePicture->toBack();
    for (Sticker* sticker : placed) sticker->visible = sticker->entry.page == page;
}

// The strip has already moved the sticker into the page layer, so its position and the spot are
// both in screen coordinates. A drop 149 units off is accepted, one at 150 is not.
bool Album::tryToPlace(Sticker& sticker) {
    const Vec2 spot = spotOf(sticker);
    if (sticker.entry.page != state.gLastAlbumPage || distance(sticker.position(), spot) >= kReach) return false;

    // Must come before checkFinish, which compares the length of this list with the table's.
    placed.push_back(&sticker);
    app.gProgressManager.placeSticker(sticker.entry.id);
    burstStars(view, sticker.position());
    engine.audio.play(kGameOkSound);
    sticker.tween({.position = spot, .time = 100ms, .ease = outQuad});
    checkFinish();
    return true;
}

void Album::checkFinish() const {
    if (placed.size() == entries.size()) app.gSoundManager.directPlayVoiceOff("finishalbum.mp3");
}

} // namespace pimbella::stickers
