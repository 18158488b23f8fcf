/*
 * Runs the hub: food is copied out of the fridge, rests on the table, is dragged about, and ends
 * in a station, in the character's mouth, in the fridge or on the table again. restOnTable gives a
 * food its body and drag listeners, pickUp takes the body away, and drop freezes the food before
 * choosing where it goes. Pieces of one food share a group id, and a station is sent a group
 * rather than a single food. willHide strips the food of its bodies and listeners, and the next
 * willShow puts them back.
 */
#include "specialgames/happycooking/kitchen.hpp"

#include "core/libs/tablehelper.hpp"
#include "specialgames/happycooking/dice.hpp"
#include "specialgames/happycooking/draggable.hpp"
#include "specialgames/happycooking/effects.hpp"
#include "specialgames/happycooking/sceneparams.hpp"

namespace pimbella::cooking {

namespace {

// From the centre of the screen.
constexpr Vec2 kFreshFood{200, 0};
constexpr Vec2 kCookedFood{0, 100};
constexpr float kHintY = 200;

constexpr float kHintInset = 100;
constexpr float kOpensStationsWithin = 100;
constexpr float kMouthReach = 150;
constexpr float kTableDensity = 10;
constexpr std::size_t kMostGroups = 6;
constexpr Millis kDropTime = 200ms;
constexpr Millis kStationDelay = 500ms;

std::vector<FileRef> picturesOf(const std::vector<CatalogueItem>& catalogue) {
    std::vector<FileRef> files = Table::pictures();
    return merge(merge(files, StationsPanel::pictures()), Fridge::pictures(catalogue));
}

} // namespace

// The order of the members counts: the catalogue is read before the pictures and the fridge use
// it, and the table exists before both panels take it.
Kitchen::Kitchen(App& app, const SceneSetup& setup)
    : AppScene(app, setup), collection(app.runState<ObjectHelper>()), catalogue(readCatalogue(engine.files)),
      pictures(engine.textures.prefetch(picturesOf(catalogue))), table(view.add<Table>(app, view)),
      stations(view.add<StationsPanel>(app, table)), fridge(view.add<Fridge>(app, table, catalogue)) {
    table.addSurroundings();
    hint = view.add<TapHint>(Vec2{app.gWideScreenCorrection + kHintInset, centre.y + kHintY});
    connectPanels();
    app.gSoundManager.stopMusic();
}

void Kitchen::connectPanels() {
    fridge.onWillShow.connect(*this, [this] {
        if (hint) hint->hide();
        stations.hide(Animated::Yes);
    });
    stations.onWillShow.connect(*this, [this] {
        if (hintState == HintState::Actions) hint.remove();
        fridge.hide(Animated::Yes);
    });
    fridge.onFoodTapped.connect(*this, [this](const FoodObject& food) { takeFromFridge(food); });
    stations.onIconTapped.connect(*this, [this](const StationIcon& icon) {
        // A tapped icon gets the group that was last laid on the table. Before there is one the
        // answer is false, and the icon does not perk up.
        if (lastGroup) onGoToAction(icon, *lastGroup);
        return lastGroup.has_value();
    });
}

void Kitchen::willShow(const SceneParams& params) {
    showBackButton(true);
    fridge.hide(Animated::No);
    stations.hide(Animated::No);
    stations.calmIcons();

    const auto dressFood = [this](Property condiment) { collection.season(collection.getObjects(), condiment); };
    shelf = table.add<UpperShelf>(collection, ShelfOptions{.onCondiment = dressFood, .showGroups = false});
    table.restack();

    // In this order: the food is still in the station's view, and would go with it.
    for (FoodObject* food : collection.getObjects()) takeBack(*food);
    engine.scenes.removeHidden();

    if (const auto color = params.get<KitchenParams>().glassColor) {
        table.glass.hide();
        table.glass.show(color);
    }
    // Only stored here; the table applies it at the next tilt reading.
    collection.setGravity(ObjectHelper::kKitchenGravity);
    // willHide may have halted the plate in the middle of breaking. This clears its speed and
    // brings it home, after which it follows the tilt again.
    table.plate.restorePlate();
}

void Kitchen::didShow() {
    if (hint) hint->startAnimation();
}

void Kitchen::willHide() {
    shelf->destroy();
    shelf.remove();
    hint.remove();
    fridge.hide(Animated::No);
    stations.hide(Animated::No);
    table.plate.halt();
    table.glass.settle();
    collection.freezeAllObjects();
}

void Kitchen::destroy() {
    collection.destroy();
}

void Kitchen::takeFromFridge(const FoodObject& original) {
    engine.audio.play(kGameOkSound);
    burstStars(view, centre + kFreshFood);

    FoodObject& food = collection.createObject(view, original);
    // The time serves as the id, so later foods sort after earlier ones. getGroups relies on this
    // to put the oldest group first.
    food.pGroupId = engine.device.seconds();
    // drop sends the food back to this point when it is returned to the fridge.
    food.pMenuPosition = centre + kFreshFood;
    food.moveTo(food.pMenuPosition);
    collection.addObjectToCollection(food);
    leaveItemInTheKitchen(food);
}

void Kitchen::takeBack(FoodObject& food) {
    table.insert(food);
    food.showPlainly();
    // The stored place and the modified mark are both cleared as they are read, so they count for
    // one return only. A modified food lands near the middle of the table even if it has a stored
    // place; any other goes back to that place and angle.
    const auto before = std::exchange(food.pOldPosition, std::nullopt);
    if (std::exchange(food.pModified, false)) {
        food.moveTo(centre + kCookedFood + Dice{engine.random}.scatter(100, 50)).rotation = 0;
    } else if (before) {
        food.moveTo(before->position).rotation = before->rotation;
    }
    restOnTable(food);
}

void Kitchen::leaveItemInTheKitchen(FoodObject& food) {
    table.insertKeepingPlace(food);
    restOnTable(food);
    lastGroup = food.pGroupId;
    // The food just laid down is counted as well: a seventh group makes the one with the lowest
    // id, the oldest, leave the table.
    if (const auto groups = collection.getGroups(); groups.size() > kMostGroups) removeGroup(groups.front());

    // The hint moves over to the stations' side once, when the first food reaches the table,
    // provided it still exists.
    if (!hint || hintState != HintState::Fridge) return;
    hintState = HintState::Actions;
    hint->setPosition({rightEdge() - kHintInset, centre.y + kHintY});
    hint->startAnimation();
}

void Kitchen::restOnTable(FoodObject& food) {
    // Old listeners, tweens and body go first, so a food can be put to rest again and again
    // without piling them up.
    collection.freezeObject(food);
    food.addBody(kTableDensity);
    makeDraggable(food, {.onGrab = [this, &food](Vec2) { pickUp(food); },
                         .onMove = [this, &food](Vec2 place, Vec2) { carry(food, place); },
                         .onDrop = [this, &food] { drop(food); }});
}

void Kitchen::removeGroup(GroupId group) {
    for (FoodObject* food : collection.getObjectsByGroup(group)) {
        // Without a body it is on its way out already, or in the child's hand.
        if (!food->body) continue;
        collection.freezeObject(*food);
        throwAway(*food);
    }
}

void Kitchen::pickUp(FoodObject& food) {
    food.body.remove();
    // Keeps ObjectHelper::sweep from destroying the food while the finger holds it beyond the
    // screen's edge.
    food.pDragging = true;
    // In the view the food no longer shifts with the table when a panel opens during the drag.
    view.insertKeepingPlace(food);
}

void Kitchen::carry(FoodObject& food, Vec2 to) {
    food.moveTo(to);
    // shown() is true from the start of the slide, so further moves near the edge do not start it
    // again.
    if (food.contentBounds().xMax > rightEdge() - kOpensStationsWithin && !stations.shown()) stations.show();
    stations.hover(to);
}

void Kitchen::drop(FoodObject& food) {
    // Ends the drag and takes the listeners away, so the food cannot be grabbed during the tweens
    // below. The branches that keep it on the table restore body and listeners through
    // restOnTable.
    collection.freezeObject(food);
    // The food now lies in the view, but the mouth is given in the table's coordinates, and a
    // panel may have pushed the table aside.
    const Vec2 mouth = table.localToContent(table.character.mouth());
    if (const StationIcon* icon = stations.hover(food.position())) {
        // Takes 200 ms, so the food has shrunk away before the station opens after 500 ms.
        food.tween({.scale = 0.1F, .alpha = 0, .time = kDropTime});
        onGoToAction(*icon, food.pGroupId);
    } else if (table.character.idle() && distance(food.position(), mouth) < kMouthReach) {
        offer(food, mouth);
    } else if (fridge.takesBack(food)) {
        food.tween({.position = food.pMenuPosition, .time = kDropTime, .ease = outQuad, .onComplete = [this, &food] {
                        collection.destroyObject(food);
                    }});
    } else {
        leaveItemInTheKitchen(food);
    }
}

void Kitchen::offer(FoodObject& food, Vec2 mouth) {
    // Judged once and passed along to the end of the tween: the judging is given the random
    // generator, so asking again might bring another verdict.
    const TasteId taste = collection.getObjectTaste(food);
    if (taste == TasteId::No) {
        leaveItemInTheKitchen(food);
        return table.character.setCharacterAnimation(taste);
    }
    food.tween({.position = mouth,
                .xScale = 0.001F,
                .yScale = kTiny,
                .time = kDropTime,
                .ease = outQuad,
                .onComplete = [this, &food, taste] { table.giveFood(food, taste); }});
}

void Kitchen::onGoToAction(const StationIcon& icon, GroupId group) {
    // The first choice stands: during the delay, further taps and drops do not change the station.
    if (pendingStation.pending()) return;
    pendingStation.restart(kStationDelay, [this, &icon, group] {
        if (std::string_view(icon.scene) == scene::kMix) app.runState<GlassContents>().setTaste();
        app.gotoScene(icon.scene, {.fade = kSceneFade, .params = StationParams{&collection, group}}, AddToHistory::No);
    });
}

} // namespace pimbella::cooking
