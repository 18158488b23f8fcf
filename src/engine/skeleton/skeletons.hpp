#pragma once

#include "engine/base/weakcache.hpp"
#include "engine/storage/fileref.hpp"

#include <string>
#include <vector>

namespace engine {

class Files;
class Textures;
struct SkeletonData;

/// All three are paths among the resources.
struct SkeletonFiles {
    std::string skeletonFile;
    std::string atlasFile;  ///< When empty, the skeleton file's name with ".atlas" in place of ".json".
    std::string imagesPath; ///< Goes in front of the names of the atlas's pages.

    auto operator<=>(const SkeletonFiles&) const = default;
};

/// Loads skeleton data and shares it among its users. What cannot be loaded or played is logged and gives null.
class Skeletons {
public:
    Skeletons(Files& files, Textures& textures) : files_(files), textures_(textures) {}

    std::shared_ptr<const SkeletonData> load(SkeletonFiles source);

    /// The pictures of its atlas's pages, or none when the atlas cannot be read; that is reported by `load`.
    std::vector<FileRef> picturesOf(SkeletonFiles source) const;

private:
    std::shared_ptr<const SkeletonData> read(const SkeletonFiles& source);

    Files& files_;
    Textures& textures_;
    WeakCache<SkeletonFiles, const SkeletonData> loaded_;
};

} // namespace engine
