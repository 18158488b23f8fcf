/*
 * Plays a drag puzzle: nextIteration lays out the map, the piece and the hint, onPieceTouch
 * follows the finger, and the release leads to place or sendBack by the distance to the gap. The
 * piece rests at restScale, and is carried and placed at its liftScale. pGameFinished shuts out
 * touches after a drop, briefly after a miss and until the next iteration after a success.
 */
#include "core/booksystem/sceneitems/games/fillthegaps.hpp"

#include "core/app.hpp"
#include "core/libs/instructions/drag.hpp"
#include "core/libs/particledesigner.hpp"

namespace pimbella {

namespace {
constexpr float kReach = 100;
constexpr Millis kWrongLockTime = 100ms;
constexpr Millis kOverlayDelay = 1000ms;
} // namespace

FillTheGaps::FillTheGaps(const ItemSetup& setup)
    : GameAbstract(setup), originBox(pGameGroup.add<CountryOriginBox>(setup)) {
    pGameGroup.add<CountryReferencePanel>(setup);
}

Vec2 FillTheGaps::startPosition() const {
    const XmlNode position = pItemXML.child("originalpositions").child("position");
    return position ? Vec2{position.number("x", 0), position.number("y", 0)} : originBox.originPoint();
}

Need FillTheGaps::need() const {
    Need need;
    for (const XmlNode& puzzle : countryPuzzles()) {
        need.picture(fileInFolder(puzzle.text("base")), kDesignArea);
        // This has to use the same initscale that nextIteration rests the piece at.
        need += CountryPiece::need(fileInFolder(puzzle.value()), puzzle, puzzle.number("initscale", 1));
    }
    return need;
}

void FillTheGaps::nextIteration() {
    map.remove();
    piece.remove();
    pInstructions.remove();
    pGameFinished = false;
    const XmlNode puzzle = getCountryXML(pXMLPuzzles);
    if (!puzzle) return;

    spot = {puzzle.number("left", 0), puzzle.number("top", 0)};
    restScale = puzzle.number("initscale", 1);
    map = pGameGroup.addImage(fileInFolder(puzzle.text("base")), kDesignArea, kDesignCentre);
    // The map is remade in each iteration, after the box and the panel of the constructor, so it
    // must be moved behind them.
    map->toBack();

    piece = pGameGroup.add<CountryPiece>(fileInFolder(puzzle.value()), puzzle);
    piece->setScale(restScale).moveTo(startPosition());
    piece->onTouch([this](const Touch& touch) { return onPieceTouch(touch); });

    pInstructions = pGameGroup.add<DragHint>(DragHintParams{.from = startPosition(), .to = spot});
    pInstructions->startAnimation();
}

bool FillTheGaps::onPieceTouch(const Touch& touch) {
    if (pGameFinished) return false;
    if (touch.began()) lift(touch);
    // lift has just registered a touch that begins, so it passes; a finger that a later one has
    // replaced fails here.
    if (touch.id != fingerId || !piece->hasFocus(touch)) return false;

    if (touch.moved()) piece->moveTo(pGameGroup.contentToLocal(touch.position) - grip);
    if (touch.released()) {
        piece->releaseFocus(touch);
        // The lift tween may still be running, and would compete with the scale that place or
        // sendBack sets.
        piece->cancelTweens();
        // A drop 60 across and 70 down from the spot is about 92 away and counts; 80 and 70 make
        // about 106, and the piece goes back.
        distance(piece->position(), spot) < kReach ? place() : sendBack();
    }
    return true;
}

void FillTheGaps::lift(const Touch& touch) {
    piece->takeFocus(touch);
    fingerId = touch.id;
    // Keeps the piece from jumping under the finger: taken at 530 while the piece is at 500, the
    // grip is 30, and a move to 600 puts the piece at 570.
    grip = pGameGroup.contentToLocal(touch.position) - piece->position();
    piece->toFront().cancelTweens().tween({.scale = piece->liftScale(), .time = 500ms, .ease = outElastic});
    pInstructions->toFront();
}

void FillTheGaps::place() {
    pGameFinished = true;
    piece->tween({.position = spot, .scale = piece->liftScale(), .time = 100ms, .ease = outQuad});
    burstStars(pGameGroup, piece->position());
    playSound("completed");
    pTimer.restart(kOverlayDelay, [this] { app.engine.scenes.showOverlay(scene::kGameCompleted, {kSceneFade}); });
    // lift uses the hint unchecked. That holds because the game stays locked until nextIteration
    // makes a new one.
    pInstructions.remove();
}

void FillTheGaps::sendBack() {
    playSound("snap");
    piece->tween({.position = startPosition(), .scale = restScale, .time = 400ms, .ease = outQuad});
    // The lock ends after 100 ms but the way back takes 400, so the piece can be caught in flight;
    // lift then cancels the rest.
    badAnswer(kWrongLockTime);
}

} // namespace pimbella
