/*
 * Carries a game from its setup to its end. The constructor builds the groups, the sounds and the
 * optional play overlay; startGame picks the level's puzzles, announces the game and reaches
 * nextIteration directly or by way of the play button. Derived games then report through badAnswer
 * and completeLater. These two and the play button share pTimer, so scheduling one step drops the
 * one that was pending.
 */
#include "core/booksystem/sceneitems/games/gameabstract.hpp"

#include "core/app.hpp"
#include "core/booksystem/sceneitems/sceneitemabstract.hpp"
#include "core/libs/pressable.hpp"
#include "core/libs/tablehelper.hpp"

namespace pimbella {

namespace {
constexpr Color kPlayOverlayColor = kBlack.withAlpha(0.85F);
constexpr Millis kPlayToStartTime = 1000ms;
constexpr Millis kCelebrationTime = 2500ms;
/// What a book hears of a game that starts. What is not known is left out.
Event startEvent(const GameStart& start) {
    Event event{.name = "startgame", .fields = {{"level", static_cast<double>(start.level)}, {"module", start.module}}};
    if (start.sceneName) event.fields.emplace("sceneName", *start.sceneName);
    if (start.book) event.fields.emplace("book", *start.book);
    return event;
}

} // namespace

GameAbstract::GameAbstract(const ItemSetup& setup)
    : SceneItem("game", setup.id, setup.element), app(setup.app), pBasePath(setup.basePath),
      root(setup.parent.addGroup()), pGameGroup(root.addGroup()) {
    pDisplayGroup = root;
    pResourcePath = setup.resourcesPath;

    const Size area{pItemXML.number("width", kDesignArea.width), pItemXML.number("height", kDesignArea.height)};
    pGameGroup.moveTo(Box::centred(area).pointAt(kTopLeft));
    // An area of 800 by 600 puts the group's origin at {-400, -300}; negated, that is {400, 300},
    // the middle of the area in the group's own coordinates.
    pGameGroup.addRect(area, -pGameGroup.position()).visible = false;

    if (const XmlNode button = pItemXML.child("playbutton")) addPlayOverlay(button, area);
    loadSoundHandlers();
}

void GameAbstract::addPlayOverlay(const XmlNode& button, Size area) {
    // Sharing the game group's position makes the button's left and top game coordinates.
    pBlackBg = root.addGroup(pGameGroup.position());
    pBlackBg->addRect(area, -pGameGroup.position(), kPlayOverlayColor).swallowInput();
    pPlayButton = pBlackBg->addImage({"resource/common/" + button.value(), pBasePath}, sizeOf(button).value_or(Size{}),
                                     {button.number("left", 0), button.number("top", 0)});
    makePressable(*pPlayButton, {.onRelease = [this] { onPlayButtonRelease(); }});
}

void GameAbstract::onPlayButtonRelease() {
    pBlackBg->visible = false;
    app.gSoundManager.stopVoiceOff();
    pTimer.restart(kPlayToStartTime, [this] { nextIteration(); });
}

void GameAbstract::loadSoundHandlers() {
    for (const XmlNode& file : pItemXML.child("sound").children("file")) {
        // When two files share an id, the later one replaces the earlier.
        pSoundHandlers[file.text("id")] =
            app.engine.audio.load({resourceFolderOf(file, pResourcePath) + file.value(), pBasePath});
    }
}

std::vector<XmlNode> GameAbstract::getXMLPuzzles(int level) const {
    std::vector<XmlNode> puzzles = pItemXML.child("puzzles").children("puzzle");
    // A lone puzzle serves every level, whatever level it names.
    if (puzzles.size() < 2) return puzzles;
    // A puzzle without a level belongs to level 1. Asked for level 2 among puzzles with no level,
    // 2 and 2, the last two remain.
    std::erase_if(puzzles,
                  [&](const XmlNode& puzzle) { return puzzle.number("level", 1) != static_cast<float>(level); });
    return pItemXML.text("random") == "1" ? unsortTable(app.engine.random, puzzles) : puzzles;
}

void GameAbstract::startGame(int level) {
    // A celebration or a wait that an earlier round left pending would otherwise fire into the new
    // one.
    pTimer.cancel();
    pXMLPuzzles = getXMLPuzzles(level);
    // Filled before nextIteration, because getCountryXML names start.module when it finds no
    // puzzle.
    start = {level, app.gBookManager.getCurrentSceneName(), pItemXML.text("gamemodule"), app.gBookManager.pId};
    onStart.emit();
    dispatchEvent(startEvent(start));
    if (root.removed()) return; // The book's answer was to leave.
    if (!pBlackBg) return nextIteration();

    // The previous press of the play button hid the overlay, so a game started again has to show
    // it.
    pBlackBg->visible = true;
    pPlayButton->setScale(kTiny).tween({.scale = 1, .time = 700ms, .delay = 500ms, .ease = outElastic});
}

std::vector<XmlNode> GameAbstract::countryPuzzles() const {
    // Reads the item's XML rather than pXMLPuzzles, which startGame fills for one level only: need
    // can be asked before any start.
    std::vector<XmlNode> puzzles = pItemXML.child("puzzles").children("puzzle");
    std::erase_if(puzzles, [&](const XmlNode& puzzle) { return puzzle.attribute("id") != app.gSelectedCountry; });
    return puzzles;
}

XmlNode GameAbstract::getCountryXML(const std::vector<XmlNode>& elements) const {
    for (const XmlNode& element : elements) {
        if (element.attribute("id") == app.gSelectedCountry) return element;
    }
    app.engine.log.print("[Game] - Error: {} has no puzzle for {}", start.module, app.gSelectedCountry);
    return {};
}

Image& GameAbstract::addPicture(Group& parent, const XmlNode& element) const {
    return parent.addImage(fileInFolder(element.value()), sizeOf(element).value_or(Size{}));
}

void GameAbstract::playSound(const std::string& id) const {
    if (pSoundHandlers.contains(id)) app.engine.audio.play(pSoundHandlers.at(id));
}

void GameAbstract::badAnswer(Millis lockTime) {
    // Locked before the event is raised, so listeners already find the game closed. The timer
    // opens it again, which also means that this call replaces any other pending step.
    pGameFinished = true;
    playSound("wrong");
    dispatchEvent("gameKO");
    app.gSoundManager.stopVoiceOff();
    pTimer.restart(lockTime, [this] { pGameFinished = false; });
}

void GameAbstract::completeLater() {
    // This sets no lock itself. Callers set pGameFinished first, since a bad answer during the
    // wait would take over the timer and the completion would never be raised.
    pTimer.restart(kCelebrationTime, [this] { dispatchEvent("gameCompleted"); });
}

} // namespace pimbella
