/*
 * Builds an item that shows one picture at its element's size, or none when either is missing.
 */
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"

namespace pimbella {

/// The item type "image".
class ImageItem : public SceneItemAbstract {
public:
    explicit ImageItem(const ItemSetup& setup) : SceneItemAbstract("image", setup), pMainImage(addMainImage()) {}

    Handle<Image> pMainImage;
};

} // namespace pimbella
