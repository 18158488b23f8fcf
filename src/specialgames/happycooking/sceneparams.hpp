#pragma once

#include "specialgames/happycooking/objecthelper.hpp"

namespace pimbella::cooking {

/// From the kitchen to a station.
struct StationParams {
    ObjectHelper* collection = nullptr;
    std::optional<GroupId> groupId; ///< The group to cook.
};

/// From a station back to the kitchen.
struct KitchenParams {
    std::optional<Color> glassColor; ///< Of a drink from the blender.
};

} // namespace pimbella::cooking
