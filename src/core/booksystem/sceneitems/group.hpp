#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"

namespace pimbella {

/// The item type "group". With a size, it is anchored by at least that box.
class GroupItem : public SceneItemAbstract {
public:
    explicit GroupItem(const ItemSetup& setup) : SceneItemAbstract("group", setup) {
        if (const auto size = sizeOf(pItemXML)) root.addRect(*size).alpha = 0;
    }

    Group& group() const { return root; }

    /// They belong to the layer.
    std::vector<SceneItem*> pChildren;
};

} // namespace pimbella
