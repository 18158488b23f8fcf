#pragma once

#include "core/prelude.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "specialgames/animalreserve/model/savefile.hpp"

namespace pimbella::reserve {

/// An animal, a person or a thing on the board: its picture or skeleton, and an outline that takes its taps and shows
/// while it is selected. One whose files are missing is blank but keeps its record, so that no save loses it.
class PlacedItem : public Group {
public:
    PlacedItem(Engine& engine, const SavedItem& record);

    ItemData itemData;
    Footprint pShape;
    std::optional<Cell> pCell; ///< The anchor cell, while it holds one.
    Scope pTimers{clock()};    ///< Of its part animations.

    Shape& pTouchPoly() const { return *outline; }

    /// A fitting item has its own colours and a yellow outline; any other is red.
    void showFit(bool fits);
    void showOutlineFit(bool fits);

    /// Does nothing for a picture.
    void play(int track, std::string_view animation, bool loop);

    /// Shrinks on its way to a point of its parent, and is removed there.
    void vanishTo(Vec2 target, Millis time, Easing ease, std::function<void()> then = {});

    SavedItem record(Cell cell, Vec2 at) const { return {itemData, pShape, at, anchor, bounds.size(), cell}; }

    /// Those of the resting pose, whatever is playing, so that the anchor holds still.
    Box localBounds() const override { return bounds; }

private:
    void addPicture();
    void addSkeleton();

    Image* picture = nullptr;
    Skeleton* skeleton = nullptr;
    Shape* outline = nullptr;
    Box bounds;
};

inline PlacedItem& createItemFromTable(const SavedItem& record, Group& parent) {
    return parent.add<PlacedItem>(record);
}

/// The picture or the skeleton file of an entry, among the resources.
std::string fileOf(const ItemData& entry);

/// Null when its files are missing.
Skeleton* newSkeletonOf(Group& parent, const ItemData& entry);

} // namespace pimbella::reserve
