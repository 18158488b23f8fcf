#pragma once

#include "core/booksystem/sceneitems/sceneitem.hpp"

// The steps from an `item` element to a placed item, shared by layers and by items that stand alone.
namespace pimbella {

/// The item of the element's type, or null when there is no such type.
std::unique_ptr<SceneItem> createItem(const ItemSetup& setup);

/// Gives the item's root object the element's position, anchor, scale and look. The "fromdevice" attributes measure
/// from `edges`.
void placeItem(const SceneItem& item, const Box& edges);

TransitionPreset createTransition(const XmlNode& element);

/// A number of the layouts as a time; nothing stays nothing.
std::optional<Millis> millisOf(std::optional<float> number);

} // namespace pimbella
