/*
 * Runs a round of tracing in which a puzzle's shapes appear one at a time, and events from the
 * current outline drive the sounds, the drag hint and the step to the next shape. `nextIteration`
 * resets the index, `nextShape` builds the outline, and its completion reaches `finishShape`,
 * which sets the timer for either the next shape or the celebration. `shapeIndex` ties these steps
 * together and moves on only in `finishShape`.
 */
#include "core/booksystem/sceneitems/games/traceshapes.hpp"

#include "core/booksystem/sceneitems/games/countrypanels.hpp"
#include "core/booksystem/sceneitems/games/traceableshape.hpp"
#include "core/booksystem/sceneitems/sceneitemabstract.hpp"
#include "core/booksystem/scenelayer.hpp"
#include "core/libs/instructions/drag.hpp"
#include "core/libs/particledesigner.hpp"

namespace pimbella {

namespace {
constexpr float kNameWidth = 200;
constexpr Vec2 kShift{80, 0}; ///< Makes room for the reference panel.
constexpr Vec2 kBurstPoint{730, 480};
constexpr Millis kBurstDelay = 200ms;
constexpr Millis kNextShapeDelay = 2000ms;
} // namespace

TraceShapes::TraceShapes(const ItemSetup& setup) : GameAbstract(setup), results(root.addGroup()) {
    pGameGroup.add<CountryReferencePanel>(setup, kNameWidth);
}

void TraceShapes::nextIteration() {
    results.removeChildren();
    puzzle = getCountryXML(pXMLPuzzles);
    shapes = puzzle.children("shape");
    shapeIndex = 0;
    nextShape();
}

void TraceShapes::nextShape() {
    outline.remove();
    hiddenItems.remove();
    pInstructions.remove();
    // With no shapes, `shapes[shapeIndex]` would be out of range, so the round stays empty.
    if (shapes.empty()) return;

    const XmlNode& element = shapes[shapeIndex];
    outline = pGameGroup.add<TraceableShape>(TraceableShape::Source{
        element, pItemXML.child("referencepoints"), pResourcePath, pItemXML.text("shapespath"), pBasePath});
    outline->onEvent.connect(root, [this](const TraceEvent& event) { shapeCallback(event); });
    outline->moveTo(Vec2{element.number("left", 0), element.number("top", 0)} + kShift);
    outline->startTracing();
    showHint();
}

void TraceShapes::showHint() {
    // The points are measured from the outline's centre, so its position turns them into the game
    // group's coordinates: a centre of (180, 100) and a point of (-50, 20) give (130, 120).
    const auto& paths = outline->shapeData().paths;
    if (paths.empty() || paths[0].size() < 2) return;
    const Vec2 centre = outline->position();
    pInstructions = pGameGroup.add<DragHint>(DragHintParams{.from = centre + paths[0][0], .to = centre + paths[0][1]});
    pInstructions->startAnimation();
}

void TraceShapes::shapeCallback(const TraceEvent& event) {
    switch (event.type) {
        case TraceEvent::Type::StartPath: return;
        case TraceEvent::Type::ActivateNextPoint:
        case TraceEvent::Type::PathCompleted: playSound("progressok"); return pInstructions.remove();
        case TraceEvent::Type::Wrong: dispatchEvent("gameKO"); return playSound("wrong");
        case TraceEvent::Type::Completed: return finishShape();
    }
}

void TraceShapes::finishShape() {
    const XmlNode& element = shapes[shapeIndex];
    // What counts is that "resultleft" is present; a value of 0 still gets a result. This has to
    // come before the index is raised, because `createResult` places the picture by it.
    if (puzzle.number("resultleft")) createResult(element);
    if (++shapeIndex < shapes.size()) {
        pTimer.restart(kNextShapeDelay, [this] { nextShape(); });
    } else {
        pTimer.restart(kBurstDelay, [this] { celebrate(); });
    }
    if (const XmlNode layer = element.child("hiddenitems")) showHiddenItems(layer);
}

void TraceShapes::celebrate() {
    playSound("gamecompleted");
    burstStars(pGameGroup, kBurstPoint);
    completeLater();
}

void TraceShapes::createResult(const XmlNode& element) {
    const Vec2 first{puzzle.number("resultleft", 0), puzzle.number("resulttop", 0)};
    const Vec2 step{puzzle.number("resultxoffset", 0), puzzle.number("resultyoffset", 0)};
    const FileRef picture = fileInFolder(pItemXML.text("shapespath") + "placeholders/" + element.text("id") + ".png");
    // With a first place of (10, 400) and a step of (60, 0), the third shape has index 2 and lands
    // at (130, 400).
    results.addImage(picture, sizeOf(element).value_or(Size{}), first + step * static_cast<float>(shapeIndex))
        .setScale(puzzle.number("resultscale", 1));
}

void TraceShapes::showHiddenItems(const XmlNode& layer) {
    hiddenItems = pGameGroup.add<SceneLayer>(app, layer, LayerSource{pResourcePath, "shapehiddenitems", {}, pBasePath});
    // The same shift as the outline's keeps the hidden items lined up with it.
    hiddenItems->moveTo(kShift);
    // The outline is only hidden, as this runs inside its own event; the next `nextShape` removes
    // it.
    outline->visible = false;
}

} // namespace pimbella
