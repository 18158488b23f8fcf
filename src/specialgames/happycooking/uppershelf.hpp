#pragma once

#include "specialgames/happycooking/bottle.hpp"
#include "specialgames/happycooking/objecthelper.hpp"

namespace pimbella::cooking {

struct ShelfOptions {
    std::function<void(Property)> onCondiment; ///< Once for each shake of a bottle.
    bool showGroups = true;                    ///< Whether there is a tray.
    std::optional<GroupId> excludedGroupId;
    /// For each food of a group that was dragged off the tray, with its place on screen.
    std::function<void(FoodObject& food, Vec2 at, bool isLast)> onDropObject;
};

/// The shelf along the top of every cooking scene: five bottles and, in a station, a tray of the other food groups.
class UpperShelf : public Group {
public:
    UpperShelf(Engine& engine, const ObjectHelper& collection, ShelfOptions options);

    /// Keeps a bottle in the child's hand above a scene that has restacked itself.
    void bottleToFront() const;
    /// Removes the bottles, wherever they are.
    void destroy() const;

private:
    void addTray(const ObjectHelper& collection);
    void addSlot(const Foods& foods, Vec2 at);
    void handOver(const Foods& foods) const;

    ShelfOptions options;
    std::vector<Handle<Bottle>> bottles;
};

} // namespace pimbella::cooking
