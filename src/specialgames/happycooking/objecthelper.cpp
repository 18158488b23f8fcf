/*
 * Builds foods from the catalogue or from other foods, keeps and judges their cooking records, and
 * clears away those that have left the screen. The collection holds handles, which turn empty when
 * a food is removed; getObjects therefore filters them on each call, and sweep erases the empty
 * ones every frame. Foods made from one another share a cooking record, so what is done to one
 * piece counts for the others too.
 */
#include "specialgames/happycooking/objecthelper.hpp"

#include "core/app.hpp"
#include "core/libs/geometry.hpp"

#include <set>

namespace pimbella::cooking {

namespace {

constexpr double kOneShake = 10;

constexpr float kBakedMargin = 8;
/// That of the foods' own pictures, whatever the window's. Baking again then copies pixel for pixel.
constexpr float kBakedPixelsPerUnit = 2;

Vec2 inFractionsOf(Size size, Vec2 point) {
    return {point.x / size.width, point.y / size.height};
}

} // namespace

Foods living(const std::vector<Handle<FoodObject>>& foods) {
    Foods found;
    for (const auto& food : foods) {
        if (food) found.push_back(food.get());
    }
    return found;
}

ObjectHelper::ObjectHelper(App& app) : engine(app.engine), scope(engine.clock) {
    scope.everyFrame([this] { sweep(); });
}

FoodObject* ObjectHelper::createObject(Group& parent, const CatalogueItem& item) const {
    const FileRef file = foodFile(item.id);
    const Outline& traced = engine.textures.outline(file);
    Outline outline = normalizePolygon(traced, item.scaleFactor);
    const Box bounds = Box::around(outline);
    // A width or height that the catalogue leaves out is taken from the scaled outline.
    FoodPicture picture{file, {item.width.value_or(bounds.width()), item.height.value_or(bounds.height())}};
    // The outline needs its own test, as sizes from the catalogue can be positive even when it is
    // empty. Nothing has been added to the parent yet, so there is nothing to undo.
    if (outline.empty() || picture.size.width <= 0 || picture.size.height <= 0) {
        engine.log.print("[Cooking] - Error: Food without a picture: {}", item.id);
        return nullptr;
    }
    return &parent.add<FoodObject>(item, std::move(outline), std::move(picture));
}

FoodObject& ObjectHelper::createObject(Group& parent, const FoodObject& creator) const {
    FoodObject& copy = createObject(parent, creator, creator.pPolygonVertices);
    // The call above marks its result as split; a whole copy takes over the creator's own mark
    // instead.
    copy.isSplit = creator.isSplit;
    return copy;
}

FoodObject& ObjectHelper::createObject(Group& parent, const FoodObject& creator, const Outline& piece) const {
    const Vec2 centre = Box::around(piece).centre();
    FoodPicture picture = creator.picture();
    // The offset is in fractions of the whole picture: in one 200 wide, a piece centred 50 to the
    // right adds 0.25. Adding to the creator's offset lets a piece be cut again.
    picture.offset += inFractionsOf(picture.size, centre);

    auto& food = parent.add<FoodObject>(creator.pXML, normalizePolygon(piece), std::move(picture));
    // Goes through content coordinates because the parent may be another group than the creator's.
    // The piece so appears exactly where it was in the whole food.
    food.moveTo(parent.contentToLocal(creator.localToContent(centre)));
    food.pGroupId = creator.pGroupId;
    // A creator without a record is left without one, and the new food starts a record of its own.
    food.pCookingData = creator.pCookingData ? creator.pCookingData : std::make_shared<CookingRecord>();
    food.pMenuPosition = creator.pMenuPosition;
    food.isSplit = true;
    return food;
}

Foods ObjectHelper::getObjects() const {
    return living(collection);
}

Foods ObjectHelper::getObjectsByGroup(GroupId group) const {
    Foods foods = getObjects();
    std::erase_if(foods, [group](const FoodObject* food) { return food->pGroupId != group; });
    std::ranges::reverse(foods);
    return foods;
}

std::vector<GroupId> ObjectHelper::getGroups() const {
    // The set drops duplicates and sorts the ids; as they are taken from the clock, the lowest is
    // the oldest.
    std::set<GroupId> groups;
    for (const FoodObject* food : getObjects()) groups.insert(food->pGroupId);
    return {groups.begin(), groups.end()};
}

void ObjectHelper::modifyProperty(FoodObject& food, Property property, double amount) const {
    if (!food.pCookingData) food.pCookingData = std::make_shared<CookingRecord>();
    (*food.pCookingData)[property] += amount;
}

void ObjectHelper::season(const Foods& foods, Property condiment) const {
    for (FoodObject* food : foods) modifyProperty(*food, condiment, kOneShake);
}

TasteId ObjectHelper::getObjectTaste(const FoodObject& food) const {
    // Food that was never cooked or seasoned is judged by an empty record.
    return judgeTaste(food.pCookingData ? *food.pCookingData : CookingRecord{}, food.pXML.limits, engine.random);
}

void ObjectHelper::createCompositeFill(FoodObject& food, const FileRef& overlay, Composite effect) const {
    food.fill.overlay = engine.textures.load(overlay);
    food.fill.composite = effect;
    food.doneness() = 0;
}

void ObjectHelper::createNewTexture(FoodObject& food) {
    const Box region = food.localBounds().grown(kBakedMargin);
    // The stroke is switched off for the capture and put back afterwards, or it would become part
    // of the picture.
    const float brush = std::exchange(food.strokeWidth, 0);
    const Bitmap look = engine.screen.capture(food, region, kBakedPixelsPerUnit);
    food.strokeWidth = brush;

    // On a full disk the food keeps its picture and its overlay, and so still looks cooked.
    const FileRef file = inTemporary(fmt::format("temptext{}.png", ++gTextureId));
    // The picture includes the margin, so it is given the size of the grown region and the food
    // keeps its scale. Each bake has a file name of its own, since copies may still show an
    // earlier one.
    if (engine.textures.save(file, look)) food.setPicture({file, region.size()});
}

void ObjectHelper::freezeObject(FoodObject& food) const {
    food.clearListeners();
    food.cancelTweens();
    food.body.remove();
    // From here on sweep may remove the food again if it lies off the screen.
    food.pDragging = false;
    if (food.pEmitter) food.pEmitter->stop();
    food.pEmitter = {};
}

void ObjectHelper::freezeAllObjects() const {
    for (FoodObject* food : getObjects()) freezeObject(*food);
}

void ObjectHelper::destroyObject(FoodObject& food) const {
    freezeObject(food);
    food.remove();
}

void ObjectHelper::destroy() {
    // Drops the handles only; the foods themselves stay with the groups that show them.
    collection.clear();
    gravity = kKitchenGravity;
}

void ObjectHelper::sweep() {
    // getObjects gives a separate list, so foods can be destroyed during the loop. Their handles
    // are then empty and go in the erase below.
    for (FoodObject* food : getObjects()) {
        if (!food->pDragging && !engine.screen.bounds().contains(food->localToContent())) destroyObject(*food);
    }
    std::erase_if(collection, [](const auto& food) { return !food; });
}

} // namespace pimbella::cooking
