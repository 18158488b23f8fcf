#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"
#include "core/libs/factories/spineobject.hpp"

namespace pimbella {

/// The item type "spineobject". The skeleton itself is its root object, and raises "spine" for a book's actions.
class SpineObjectItem : public SceneItemAbstract {
public:
    explicit SpineObjectItem(const ItemSetup& setup);

    void createMix(const XmlNode& mix) const;

    Handle<Skeleton> skeleton;
};

} // namespace pimbella
