/*
 * Builds an item with its children from an XML element, and gives the root object ownership of the
 * item. The function calls itself for each child of a group, so a whole tree comes from one call.
 */
#include "core/booksystem/objectfromxml.hpp"

#include "core/app.hpp"
#include "core/booksystem/itembuilder.hpp"
#include "core/booksystem/sceneitems/group.hpp"

namespace pimbella {

SceneItem* newObjectFromXML(App& app, const XmlNode& element, Group& parent, const SceneItem* parentItem) {
    const std::shared_ptr<SceneItem> item = createItem(
        {.app = app, .parent = parent, .element = element, .id = element.text("id", "id"), .parentItem = parentItem});
    if (!item || !item->pDisplayGroup) return nullptr;
    // From here the root object keeps the item alive. Without this the item would be freed on
    // return and the returned pointer would dangle.
    item->pDisplayGroup->keep(item);

    if (const auto* group = dynamic_cast<const GroupItem*>(item.get())) {
        // A child that cannot be built is skipped, and its siblings still follow.
        for (const XmlNode& child : element.children("item")) newObjectFromXML(app, child, group->group(), group);
    }
    placeItem(*item, screenEdges(app.engine.screen.size()));
    if (item->pType == "spineobject") app.trackedSpineObjects.push_back(item->pDisplayGroup);
    return item.get();
}

} // namespace pimbella
