#pragma once

#include "engine/skeleton/atlas.hpp"
#include "engine/skeleton/skeletondata.hpp"
#include "engine/storage/jsonfwd.hpp"

namespace engine {

/// Reads a skeleton file of the 3.8 form, leaving `file` and `pages` to the caller. Throws `FormatError` for one that
/// is malformed or uses meshes, constraints, shear or anything else that is not played.
SkeletonData parseSkeleton(const Json& json, const Atlas& atlas);

/// One animation of such a file, whose bones, slots and skins are already in `data`.
Animation parseAnimation(const Json& json, const SkeletonData& data, const Json& eventDefinitions);

} // namespace engine
