/*
 * Builds an item from its saved record, as a picture or a skeleton, and gives it an outline that
 * stays invisible until it is selected. The constructor picks the branch by item type, and each
 * branch sets the outline if its files allow; otherwise a plain rectangle stands in. Showing
 * whether an item fits only recolours these parts. An item that leaves for good shrinks in a tween
 * and removes itself at the end.
 */
#include "specialgames/animalreserve/animalreservehelper.hpp"

#include "core/libs/factories/spineobject.hpp"
#include "specialgames/animalreserve/folders.hpp"

namespace pimbella::reserve {

namespace {

constexpr Color kFitStroke{1, 0.9F, 0};
constexpr Color kMisfitStroke{0.92F, 0.12F, 0.21F};
constexpr Color kMisfitTint{1, 0, 0, 0.5F};
constexpr Color kOutlineFill = Color::hex(0xfbee71, 0);
constexpr float kOutlineWidth = 10;
constexpr float kSkeletonMargin = 10;
constexpr float kVanishedScale = 0.2F;

constexpr Millis kMixTime = 200ms;
constexpr const char* kMixedWithIdle[] = {"walk", "part1", "part2", "part3"};

} // namespace

PlacedItem::PlacedItem(Engine& engine, const SavedItem& record)
    : Group(engine), itemData(record.itemData), pShape(record.pShape), bounds(Box::centred(itemData.size())) {
    anchorChildren = true;
    anchor = record.anchor;
    moveTo(record.position);
    if (itemData.itemType == ItemType::Image) {
        addPicture();
    } else {
        addSkeleton();
    }

    // Without a traced picture or a skeleton there is still something to tap, and the methods
    // below can use the outline without a null check.
    if (outline == nullptr) outline = &addRect(bounds.size(), bounds.centre());
    outline->fill.color = kOutlineFill;
    outline->setStroke(kOutlineWidth, kFitStroke);
    outline->alpha = 0;
    // The outline has alpha 0 until the item is selected, yet it must take the very tap that
    // selects it.
    outline->hitTestable = true;
}

void PlacedItem::addPicture() {
    picture = &addImage(fileOf(itemData), itemData.size());
    if (!picture->loaded()) return;
    std::vector<Vec2> points = engine().textures.outline(fileOf(itemData));
    // Fewer than three points make no polygon, so the constructor's rectangle is used.
    if (points.size() < 3) return;
    const Size pixels = picture->fill.texture->size();
    // The points come in texture pixels. A texture 200 pixels wide shown 100 units wide scales by
    // 0.5, so x = 80 becomes 40.
    const auto toUnits = Transform::scaling(bounds.width() / pixels.width, bounds.height() / pixels.height);
    for (Vec2& point : points) point = toUnits.apply(point);
    outline = &addPolygon(points, Box::around(points).centre());
}

void PlacedItem::addSkeleton() {
    skeleton = newSkeletonOf(*this, itemData);
    if (skeleton == nullptr) return;
    const Box resting = skeleton->localBounds();
    bounds = Box::centred(resting.size()).grown(kSkeletonMargin);
    outline = &addRect(bounds.size());
    // The pose need not be centred on the origin. One from x = -20 to 80 is 100 wide, so its
    // centred box is -50 to 50 before the margin, and this stretches the bounds to reach 80.
    bounds.include(resting);
    if (itemData.isPerson()) return;
    for (const char* animation : kMixedWithIdle) {
        skeleton->setMix("idle", animation, kMixTime);
        skeleton->setMix(animation, "idle", kMixTime);
    }
}

void PlacedItem::showFit(bool fits) {
    const Color tint = fits ? kWhite : kMisfitTint;
    if (picture != nullptr) picture->fill.color = tint;
    if (skeleton != nullptr) skeleton->setFillColor(tint.r, tint.g, tint.b);
    showOutlineFit(fits);
}

void PlacedItem::showOutlineFit(bool fits) {
    outline->stroke.color = fits ? kFitStroke : kMisfitStroke;
}

void PlacedItem::play(int track, std::string_view animation, bool loop) {
    if (skeleton != nullptr) skeleton->setAnimation(track, animation, loop);
}

void PlacedItem::vanishTo(Vec2 target, Millis time, Easing ease, std::function<void()> then) {
    touchable = false;
    cancelTweens().tween({.position = target,
                          .xScale = std::copysign(kVanishedScale, xScale),
                          .yScale = kVanishedScale,
                          .time = time,
                          .ease = ease,
                          .onComplete = [this, then = std::move(then)] {
                              // The callback runs before the item goes, while both still exist.
                              if (then) then();
                              remove();
                          }});
}

std::string fileOf(const ItemData& entry) {
    return inImages(entry.path + entry.file);
}

Skeleton* newSkeletonOf(Group& parent, const ItemData& entry) {
    return newSpineObject(parent, {.skeletonFile = fileOf(entry), .imagesPath = inImages(entry.path)});
}

} // namespace pimbella::reserve
