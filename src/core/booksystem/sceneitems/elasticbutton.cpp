/*
 * Builds an image that reacts to presses and calls the item's pCallback 300 ms after one.
 */
#include "core/booksystem/sceneitems/elasticbutton.hpp"

#include "core/app.hpp"
#include "core/libs/pressable.hpp"

namespace pimbella {

ElasticButtonItem::ElasticButtonItem(const ItemSetup& setup) : SceneItemAbstract("elasticbutton", setup) {
    addMainImage();
    root.swallowTaps();
    // Reads pCallback only when the action runs, so it can be set or changed after construction;
    // an empty one is skipped.
    const auto animationEnd = [this] {
        if (pCallback) pCallback();
    };
    makePressable(root, setup.app.gSoundManager, {.actionDelay = 300ms, .action = animationEnd});
}

} // namespace pimbella
