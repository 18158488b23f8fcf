/*
 * Carries the parts of a visit that the stations have in common. Food comes in through adopt,
 * either from the visit's own group or from a drop off the shelf, and adopt hands it to the
 * station's insertObject. goBack then books and, where wanted, bakes each food before it takes the
 * result of handOver to the kitchen. While hiding, the scene silences the machine, removes the
 * bottles and freezes the food.
 */
#include "specialgames/happycooking/stations/stationscene.hpp"

#include "core/libs/factories/elasticbutton.hpp"

namespace pimbella::cooking {

namespace {

constexpr Prop kBackdrop{"microwave/background.png", kDesignArea, {}};
constexpr float kBackButtonY = 50;

// willShow removes the scenes named here, so a further station has to be added to the list.
constexpr const char* kStations[] = {scene::kBoil,  scene::kCut,       scene::kFry,
                                     scene::kGrill, scene::kMicrowave, scene::kMix};

ObjectHelper& collectionOf(App& app, const StationParams& params) {
    return params.collection != nullptr ? *params.collection : app.runState<ObjectHelper>();
}

} // namespace

StationScene::StationScene(App& app, const SceneSetup& setup, const Settings& settings)
    : AppScene(app, setup), collection(collectionOf(app, setup.params.get<StationParams>())), dice{engine.random},
      groupId(setup.params.get<StationParams>().groupId), bakes(settings.bakes) {
    if (settings.gravity) collection.setGravity(*settings.gravity);
    engine.audio.setVolume(kMachineChannel, 1);

    std::vector<FileRef> files{imagePath(kBackdrop.file)};
    for (const Prop& prop : settings.pictures) files.emplace_back(imagePath(prop.file));
    pictures = engine.textures.prefetch(files);
    // Added first, so that it lies behind whatever the station adds later.
    addProp(kBackdrop);
}

void StationScene::addShelf() {
    const auto onDrop = [this](FoodObject& food, Vec2 at, bool isLast) { adopt(food, {at, isLast}); };
    shelf = view.add<UpperShelf>(collection, ShelfOptions{.onCondiment = [this](Property id) { dressFood(id); },
                                                          .excludedGroupId = groupId,
                                                          .onDropObject = onDrop});
}

// Calls the station's insertObject, so it belongs in the station's constructor, after the
// furniture: during the base constructor that override is not yet in force.
void StationScene::adoptGroup() {
    if (!groupId) return;
    const Foods group = collection.getObjectsByGroup(*groupId);
    for (FoodObject* food : group) adopt(*food, {.isLast = food == group.back()});
}

void StationScene::addBackButton() {
    const Vec2 corner{engine.screen.width() - app.gWideScreenCorrection, kBackButtonY};
    newElasticButton(view, kBackButtonPicture, kBackButtonSize, corner, [this] { goBack(); }).anchor = kMiddleRight;
}

void StationScene::adopt(FoodObject& food, const Arrival& arrival) {
    view.insert(food);
    food.showPlainly();
    food.pModified = true;
    // Comes before insertObject, so that foods() already includes the newcomer there.
    adopted.emplace_back(food);
    insertObject(food, arrival);
}

Connection StationScene::place(FoodObject& food, const Arrival& arrival, Vec2 spot,
                               std::function<void()> afterGlide) const {
    food.moveTo(arrival.droppedAt.value_or(spot));
    // Without a drop there is no glide: afterGlide is not called, and the connection returned is
    // an empty one.
    if (!arrival.droppedAt) return {};
    return food.tween({.position = spot, .time = kGlideTime, .ease = outQuad, .onComplete = std::move(afterGlide)});
}

void StationScene::raise(std::initializer_list<DisplayObject*> objects) const {
    // The last one in the list ends up on top.
    for (DisplayObject* object : objects) object->toFront();
    if (shelf) shelf->bottleToFront();
}

void StationScene::startMachine(std::string_view sound, Millis fadeIn) const {
    stopMachine();
    engine.audio.play(soundPath(sound), {.channel = kMachineChannel, .loops = kForever, .fadeIn = fadeIn});
}

void StationScene::goBack() {
    // A second tap during the fade must not book the food again or start another change of scene.
    if (std::exchange(left, true)) return;
    for (FoodObject* food : foods()) {
        stopCooking(*food);
        // stopCooking may have removed the food, and then there is no look left to keep.
        if (bakes && !food->removed()) collection.createNewTexture(*food);
    }
    app.gotoScene(scene::kKitchen, {.fade = kSceneFade, .params = handOver()});
}

void StationScene::willShow(const SceneParams& /*params*/) {
    showBackButton(false);
    // Only a tool goes from station to station, but the walls of the last one must not stay in the physics world.
    for (const char* station : kStations) engine.scenes.removeScene(station);
}

void StationScene::willHide() {
    stopMachine();
    // Relies on addShelf having been called.
    shelf->destroy();
    // The food outlives the station, so nothing on it may call back here.
    collection.freezeAllObjects();
}

} // namespace pimbella::cooking
