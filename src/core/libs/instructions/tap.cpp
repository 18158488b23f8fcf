/*
 * Shows a looping skeletal hand at a point; if the skeleton cannot be loaded, the hint stays
 * empty.
 */
#include "core/libs/instructions/tap.hpp"

#include "core/libs/factories/spineobject.hpp"

namespace pimbella {

TapHint::TapHint(Engine& engine, std::optional<Vec2> at) : Hint(engine) {
    moveTo(at.value_or(engine.screen.centre()));
    if (Skeleton* hand = newSpineObject(*this, skeletonIn(kFolder, "hand"))) hand->setAnimation(0, "animation", true);
}

} // namespace pimbella
