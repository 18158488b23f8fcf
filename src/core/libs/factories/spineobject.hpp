#pragma once

#include "core/prelude.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace pimbella {

/// A skeletal figure as the app uses them: it loops its "idle" animation if it has one, and its "playFX" events play
/// the shared sound that they name. Null, and logged, when its files cannot be loaded.
Skeleton* newSpineObject(Group& parent, const SkeletonFiles& files, Vec2 at = {}, std::string_view skin = {});

/// The files of a skeleton that has its atlas and pictures beside it. `name` has no ending.
inline SkeletonFiles skeletonIn(const std::string& folder, const std::string& name) {
    return {.skeletonFile = folder + name + ".json", .imagesPath = folder};
}

} // namespace pimbella
