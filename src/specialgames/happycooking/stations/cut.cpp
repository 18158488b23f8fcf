/*
 * Lets fingers drag foods about a board with physics, or cut them. Stage touches reach
 * drawSlashLine(), which keeps a stroke for each finger; capture() notes the points where it lies
 * on a food, and finishCut() and splitItem() replace that food by two new ones once the finger is
 * off it. Dragging and cutting exclude each other through the dragged handle and slashing(). The
 * pieces are adopted as foods in their own right, so they can be cut again.
 */
#include "specialgames/happycooking/stations/cut.hpp"

#include "engine/base/polygon.hpp"
#include "specialgames/happycooking/draggable.hpp"
#include "specialgames/happycooking/effects.hpp"

namespace pimbella::cooking {

namespace {

// From the centre of the screen.
constexpr Prop kBoard{"board.png", {892, 223}, {0, 220}};
constexpr Box kBoardTop = Box::centred({780, 100}, {0, 240});
constexpr float kFloor = 230;

constexpr float kSideWall = 100;
constexpr float kSwishesFrom = 20;
constexpr Millis kBetweenSwishes = 100ms;
constexpr float kProbeSpacing = 10;

/// The impulse on a piece for each unit of its bounding box's area.
constexpr float kSpring = 0.001F;
/// Smooth, or the pieces would stop before the gap between them is wider than their outlines.
constexpr float kBoardFriction = 0.01F;

} // namespace

Cut::Cut(App& app, const SceneSetup& setup) : StationScene(app, setup, {.gravity = 50, .pictures = {kBoard}}) {
    addProp(kBoard);
    addWalls();
    addShelf();
    adoptGroup();
    addBackButton();
    engine.stage.onTouch(untilHidden, [this](const Touch& touch) {
        drawSlashLine(touch);
        return false;
    });
}

void Cut::addWalls() const {
    addFloorAndCeiling(view, centre.y + kFloor);
    Rect& boardTop = view.addRect(kBoardTop.size(), centre + kBoardTop.centre());
    boardTop.visible = false;
    engine.physics.addBody(boardTop, {.type = BodyType::Static, .friction = kBoardFriction});
    // Half a wall's width is added so that the inner face, not the middle, of each wall stands at
    // the edge.
    const float side = centre.x - app.gWideScreenCorrection + kSideWall / 2;
    for (const float x : {-side, side}) addWall({{kSideWall, engine.screen.height()}, {x, 0}});
}

void Cut::insertObject(FoodObject& food, const Arrival& arrival) {
    food.moveTo(arrival.droppedAt.value_or(centre)).rotation = 0;
    food.addBody(1);
    food.body.setFixedRotation(true);
    const auto grab = [this, &food](Vec2 finger) {
        dragged = food;
        food.body.grab(finger);
    };
    const auto letGo = [this, &food] {
        dragged = {};
        food.body.letGo();
    };
    // One drag at a time, and none while a stroke is on a food.
    makeDraggable(food, {.allowed = [this] { return !dragged && !slashing(); },
                         .onGrab = grab,
                         .onMove = [&food](Vec2, Vec2 finger) { food.body.pullTo(finger); },
                         .onDrop = letGo});
    raise({});
}

void Cut::stopCooking(FoodObject& food) {
    // A crumb that is still in the air would land on the kitchen table.
    if (!food.body) collection.destroyObject(food);
}

bool Cut::slashing() const {
    return std::ranges::any_of(swipes, [](const auto& finger) { return static_cast<bool>(finger.second.food); });
}

FoodObject* Cut::foodAt(Vec2 point) const {
    const Foods all = foods();
    // Searched from the end of the list, so of two overlapping foods the later one is found. A
    // food without a body, such as a crumb in the air, is passed over. The outline is in the
    // food's own coordinates, hence the conversion of the point.
    const auto front = std::find_if(all.rbegin(), all.rend(), [point](const FoodObject* food) {
        return food->body && ringContains(food->pPolygonVertices, food->contentToLocal(point));
    });
    return front == all.rend() ? nullptr : *front;
}

void Cut::drawSlashLine(const Touch& touch) {
    if (touch.began() || dragged) swipes.erase(touch.id);
    if (dragged) return;

    Swipe& swipe = swipes[touch.id];
    // Read before the trail grows, or the segment up to this touch would have no length.
    const Vec2 before = swipe.trail.latest().value_or(touch.position);
    if (distance(before, touch.position) > kSwishesFrom && !soundGate.pending()) {
        playOneOf(engine, "slash", 3);
        soundGate.restart(kBetweenSwishes, [] {});
    }
    swipe.trail.extend(view, touch.position);
    if (touch.moved()) capture(swipe, before, touch.position);
    // A finger lifted while still on a food drops its stroke, and the food stays whole.
    if (touch.released()) swipes.erase(touch.id);
}

// While the new point is on a food it is only noted; the first move that ends off every food makes
// the cut.
void Cut::capture(Swipe& swipe, Vec2 from, Vec2 to) {
    const auto touches = [&](Vec2 point) {
        FoodObject* food = foodAt(point);
        if (food == nullptr) return false;
        if (!swipe.food) {
            swipe.food = food;
            swipe.captured.clear();
        }
        swipe.captured.push_back(point);
        return true;
    };
    if (touches(to)) return;

    // A quick finger can pass right over a food between two of its events.
    const int probes = static_cast<int>(distance(from, to) / kProbeSpacing);
    // A move of 45 gives 4 probes, so the points at 1/4, 1/2 and 3/4 of the way are tried until
    // one hits. A stroke that is already on a food needs none.
    for (int i = 1; i < probes && !swipe.food; ++i) {
        touches(lerp(from, to, static_cast<float>(i) / static_cast<float>(probes)));
    }
    if (swipe.food) finishCut(swipe, to);
}

void Cut::finishCut(Swipe& swipe, Vec2 exit) {
    // Taking the food out of the stroke lets the same finger go on to cut another.
    FoodObject& food = *std::exchange(swipe.food, {});
    // One point makes no line, so the place where the finger came off serves as the other end.
    if (swipe.captured.size() == 1) swipe.captured.push_back(exit);
    splitItem(food, swipe.captured.front(), swipe.captured.back());
    if (food.pXML.canSplash) createSplash(food.pXML.color.value_or(kDefaultJuice), food.position());
}

void Cut::splitItem(FoodObject& food, Vec2 p, Vec2 q) {
    const auto outlines = slice(food.pPolygonVertices, food.contentToLocal(p), food.contentToLocal(q));
    if (!outlines) return;
    // Both pieces are made from the food, so it may be destroyed only after them.
    const std::array pieces{&collection.createObject(view, food, outlines->front()),
                            &collection.createObject(view, food, outlines->back())};
    collection.destroyObject(food);

    const FoodObject* leftPiece = pieces[0]->x < pieces[1]->x ? pieces[0] : pieces[1];
    for (FoodObject* piece : pieces) {
        collection.addObjectToCollection(*piece);
        adopt(*piece, {piece->position()});
        // A piece of 100 by 80 gets an impulse of 8 sideways, away from the other piece, and 4
        // upwards.
        const float strength = kSpring * piece->width() * piece->height();
        piece->body.applyImpulse({piece == leftPiece ? -strength : strength, -strength / 2});
        if (isCrumb(piece->pPolygonVertices)) animateObjectToDestroy(*piece);
    }
}

void Cut::animateObjectToDestroy(FoodObject& crumb) const {
    collection.freezeObject(crumb);
    throwAway(crumb);
}

void Cut::createSplash(Color color, Vec2 at) const {
    const int blots = engine.random.between(0, 3);
    for (int i = 0; i < blots; ++i) {
        // Blots land at least 200 below the top and about 300 above the bottom, which needs a
        // screen higher than 500.
        const Vec2 target{at.x + dice(-299, 300), dice(200, static_cast<int>(engine.screen.height()) - 300)};
        addJuiceBlot(view, color, at, target);
    }
    if (blots > 0) playSplat(engine);
    addBurst(view, "cutemitter", at, colourOverrides(color));
}

} // namespace pimbella::cooking
