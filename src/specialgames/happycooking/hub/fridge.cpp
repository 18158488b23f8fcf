/*
 * Builds a sliding panel with a scrolling stock of foods, which closes by itself when left alone.
 * `stock` fills the shelves two foods at a time and returns their number, from which the
 * constructor places the bottom and sets the scroll length. A tap on a food goes out through
 * `onFoodTapped`. Showing the panel, scrolling and tapping a food each restart the closing timer,
 * and `hide` cancels it.
 */
#include "specialgames/happycooking/hub/fridge.hpp"

#include "core/app.hpp"
#include "engine/widgets/scrollview.hpp"
#include "specialgames/happycooking/assets.hpp"

namespace pimbella::cooking {

namespace {

constexpr float kTravel = 550;
constexpr float kTableShift = 150;
constexpr Millis kAutoHideTime = 3000ms;

constexpr Prop kDoor{"kitchen/fridgebackground.png", {705, 750}, {}, kMiddleLeft};
constexpr float kHandleWidth = 125;
constexpr float kHandleX = 685 - kHandleWidth / 2;
constexpr float kTakesBackUpTo = kDoor.size.width - 140;

// Inside the scroll view.
constexpr float kInsideWidth = 572;
constexpr Prop kTop{"kitchen/fridgetop.png", {kInsideWidth, 301}, {}, kTopLeft};
constexpr Prop kShelf{"kitchen/fridgeshelf.png", {kInsideWidth, 177}, {}, kTopLeft};
constexpr Prop kBottom{"kitchen/fridgebottom.png", {kInsideWidth, 344}, {}, kTopLeft};
constexpr float kColumns[] = {180, 410};
constexpr float kFoodStandsAt = 150;
constexpr float kTapMargin = 12;

constexpr float rowTop(int row) {
    return 299 + kShelf.size.height * static_cast<float>(row);
}

} // namespace

Fridge::Fridge(Engine& engine, App& app, DisplayObject& table, const std::vector<CatalogueItem>& catalogue)
    : SlidingPanel(engine, table, {app.gWideScreenCorrection - kTravel, app.gWideScreenCorrection, kTableShift}) {
    const float height = engine.screen.height();
    addProp(*this, kDoor, {0, height / 2});

    auto& inside = add<ScrollView>(ScrollViewOptions{.size = {kInsideWidth, height}});
    inside.moveTo({kInsideWidth / 2, height / 2});
    inside.onScroll.connect(*this, [this] { stayOpen(); });
    addProp(inside.content(), kTop);
    // With 5 foods there are 3 shelves, so the bottom starts at 299 + 3 * 177 = 830 and the scroll
    // height is 830 + 344 = 1174.
    const float bottom = rowTop(stock(inside.content(), app.runState<ObjectHelper>(), catalogue));
    addProp(inside.content(), kBottom, {0, bottom});
    inside.setScrollSize({kInsideWidth, bottom + kBottom.size.height});

    addHandle({kHandleWidth, height}, {kHandleX, height / 2});
}

std::vector<FileRef> Fridge::pictures(const std::vector<CatalogueItem>& catalogue) {
    std::vector<FileRef> files;
    for (const Prop& prop : {kDoor, kTop, kShelf, kBottom}) files.emplace_back(imagePath(prop.file));
    for (const CatalogueItem& item : catalogue) files.push_back(foodFile(item.id));
    return files;
}

int Fridge::stock(Group& shelves, const ObjectHelper& model, const std::vector<CatalogueItem>& catalogue) {
    int placed = 0;
    // Backwards, so the last food of the catalogue stands on the top shelf.
    for (auto item = catalogue.rbegin(); item != catalogue.rend(); ++item) {
        FoodObject* food = model.createObject(shelves, *item);
        // `placed` counts only foods that were created, so one that fails leaves no gap on the
        // shelves.
        if (food == nullptr) continue;
        const float top = rowTop(placed / 2);
        // The first food of each pair brings the shelf. The food is already in the group by then,
        // so the shelf has to go to the back.
        if (placed % 2 == 0) addProp(shelves, kShelf, {0, top}).toBack();
        // The position is the food's middle. Taking off half its height puts its lower edge at 150
        // below the shelf's top, so a food 80 high is centred at 110.
        food->moveTo({kColumns[placed % 2], top + kFoodStandsAt - food->height() / 2});
        // Its whole box, since the middle of a banana is thin air.
        shelves.addHitArea(food->localBounds().grown(kTapMargin).size(), food->position()).whenTapped([this, food] {
            onFoodTapped.emit(*food);
            stayOpen();
        });
        ++placed;
    }
    // Rounded up, since a single last food has a shelf of its own: 5 foods give 3, 4 give 2.
    return (placed + 1) / 2;
}

bool Fridge::takesBack(const FoodObject& food) const {
    return food.contentBounds().xMin <= x + kTakesBackUpTo;
}

void Fridge::show() {
    SlidingPanel::show();
    // Has to follow the base call, since `stayOpen` starts the timer only for a panel that counts
    // as shown.
    stayOpen();
}

void Fridge::hide(Animated animated) {
    SlidingPanel::hide(animated);
    autoHide.cancel();
}

void Fridge::stayOpen() {
    // Closing a closed fridge would pull the table from under the other panel.
    if (shown()) autoHide.restart(kAutoHideTime, [this] { hide(Animated::Yes); });
}

} // namespace pimbella::cooking
