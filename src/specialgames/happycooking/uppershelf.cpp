/*
 * Builds the shelf with its bottles and, if wanted, a tray on which each food group lies in a slot
 * of its own. Grabbing a slot enlarges it to full size and marks its food as dragged; dropping it
 * passes the food one by one to onDropObject. Groups and bottles are held through handles, so food
 * or bottles that have gone in the meantime are skipped.
 */
#include "specialgames/happycooking/uppershelf.hpp"

#include "specialgames/happycooking/assets.hpp"
#include "specialgames/happycooking/dice.hpp"
#include "specialgames/happycooking/draggable.hpp"

namespace pimbella::cooking {

namespace {

constexpr float kTop = -70;
constexpr Prop kBoard{"uppershelf/uppershelfbg.png", {1208, 281}, {}, kTopCentre};
constexpr Prop kPlates{"uppershelf/uppershelfplates.png", {573, 30}, {-230, 193}};

constexpr Condiment kCondiments[] = {
    {Property::Mustard, "mustard", 110, "sauceemitter.json", Color::hex(0xffd000), "ketchup"},
    {Property::Ketchup, "ketchup", 190, "sauceemitter.json", Color::hex(0xd50b3c), "ketchup"},
    {Property::Mayo, "mayo", 270, "sauceemitter.json", Color::hex(0xf0f1f1), "ketchup"},
    {Property::Salt, "salt", 360, "saltemitter.json", Color::hex(0xffffff), "saltshaker"},
    {Property::Pepper, "pepper", 450, "saltemitter.json", Color::hex(0x111111), "saltshaker"},
};

constexpr Vec2 kSlots[] = {{-460, 190}, {-340, 190}, {-230, 190}, {-110, 190}, {10, 190}};
constexpr Size kSlotGrip{180, 200};
constexpr float kSlotScale = 0.6F;

} // namespace

UpperShelf::UpperShelf(Engine& engine, const ObjectHelper& collection, ShelfOptions shelfOptions)
    : Group(engine), options(std::move(shelfOptions)) {
    moveTo({engine.screen.centre().x, kTop});
    addProp(*this, kBoard);
    for (const Condiment& condiment : kCondiments)
        bottles.emplace_back(add<Bottle>(*this, condiment, options.onCondiment));
    if (options.showGroups) addTray(collection);
    // Comes after the tray, so the plates are drawn over the slots.
    addProp(*this, kPlates);
}

void UpperShelf::addTray(const ObjectHelper& collection) {
    std::vector<GroupId> groups = collection.getGroups();
    // With no excluded group, nothing equals the empty optional and all groups stay.
    std::erase(groups, options.excludedGroupId);
    // There are five slots: of seven groups, the first five are shown.
    for (std::size_t i = 0; i < std::min(groups.size(), std::size(kSlots)); ++i) {
        addSlot(collection.getObjectsByGroup(groups[i]), kSlots[i]);
    }
}

void UpperShelf::addSlot(const Foods& foods, Vec2 at) {
    Group& slot = addAnchoredGroup(at);
    slot.anchor = kBottomCentre;
    slot.setScale(kSlotScale);
    for (FoodObject* food : foods) {
        // Each food gets a grip of the same size, however small it is, with its lower edge at the
        // food's own.
        slot.addHitArea(kSlotGrip, {0, food->height() / 2}).anchor = kBottomCentre;
        // Has to be stored before the rotation and the position are changed for the tray.
        food->pOldPosition = {food->position(), food->rotation};
        food->rotation = 0;
        food->showPlainly();
        slot.insert(food->moveTo(Dice{engine().random}.scatter(10, 10)));
    }

    const std::vector<Handle<FoodObject>> pObjects(foods.begin(), foods.end());
    const auto lift = [&slot, pObjects](Vec2) {
        slot.toFront().setScale(1);
        for (FoodObject* food : living(pObjects)) food->pDragging = true;
    };
    makeDraggable(slot, {.onGrab = lift, .onDrop = [this, &slot, pObjects] {
                             // The slot is about to lose its food, so it must not be grabbed
                             // again.
                             slot.clearListeners();
                             handOver(living(pObjects));
                         }});
}

void UpperShelf::handOver(const Foods& foods) const {
    // All places first: a slot is laid out by its content, so it shifts as each food leaves.
    std::vector<Vec2> places;
    for (const FoodObject* food : foods) places.push_back(food->contentPosition());
    for (std::size_t i = 0; i < foods.size(); ++i) {
        foods[i]->pDragging = false;
        // A shelf with a tray needs this callback, since calling an empty std::function throws.
        // The last food is flagged so that the receiver knows when the group is complete.
        options.onDropObject(*foods[i], places[i], i + 1 == foods.size());
    }
}

void UpperShelf::bottleToFront() const {
    for (const auto& bottle : bottles) {
        if (bottle && bottle->dragged()) bottle->toFront();
    }
}

void UpperShelf::destroy() const {
    for (const auto& bottle : bottles) bottle.remove();
}

} // namespace pimbella::cooking
