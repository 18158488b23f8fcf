/*
 * Turns a skeleton file, its atlas and the atlas's pictures into one constant object that
 * skeletons share. The atlas name is filled in first, then the cache is asked, and reading happens
 * through it. Any failing step ends the load with null, while listing the pictures alone stays
 * silent about errors.
 */
#include "engine/skeleton/skeletons.hpp"

#include "engine/base/log.hpp"
#include "engine/render/textures.hpp"
#include "engine/skeleton/atlas.hpp"
#include "engine/skeleton/formaterror.hpp"
#include "engine/skeleton/parse.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/json.hpp"

namespace engine {

namespace {

template <class Parse>
auto parsedOrLogged(Log& log, const std::string& file, const Parse& parse) -> std::optional<decltype(parse())> {
    try {
        return parse();
    } catch (const FormatError& error) {
        log.missing(file, error.what());
        return std::nullopt;
    }
}

SkeletonFiles withAtlas(SkeletonFiles source) {
    if (source.atlasFile.empty()) {
        // "hero.json" gives "hero.atlas"; a name without a dot is kept whole and only gets the
        // ending.
        source.atlasFile = source.skeletonFile.substr(0, source.skeletonFile.rfind('.')) + ".atlas";
    }
    return source;
}

} // namespace

SkeletonDataRef Skeletons::load(SkeletonFiles source) {
    // Done before the lookup, so that an empty atlas name and the same name written out share one
    // cache entry.
    source = withAtlas(std::move(source));
    return loaded_.get(source, [&] { return read(source); });
}

std::vector<FileRef> Skeletons::picturesOf(SkeletonFiles source) const {
    source = withAtlas(std::move(source));
    std::vector<FileRef> pictures;
    const auto text = files_.read(source.atlasFile);
    if (!text) return pictures; // `load` reports it
    try {
        for (const std::string& page : parseAtlas(*text).pages) pictures.emplace_back(source.imagesPath + page);
    } catch (const FormatError&) {
        pictures.clear();
    }
    return pictures;
}

SkeletonDataRef Skeletons::read(const SkeletonFiles& source) {
    const auto json = loadJson(files_, source.skeletonFile);
    const auto atlasText = json ? files_.load(source.atlasFile) : std::nullopt;
    if (!atlasText) return nullptr;
    const auto atlas = parsedOrLogged(files_.log(), source.atlasFile, [&] { return parseAtlas(*atlasText); });
    if (!atlas) return nullptr;
    auto data = parsedOrLogged(files_.log(), source.skeletonFile, [&] { return parseSkeleton(*json, *atlas); });
    if (!data) return nullptr;

    data->file = source.skeletonFile;
    // `Skeleton::draw` looks up a picture's page by number, so the textures must be added in the
    // atlas's order.
    for (const std::string& page : atlas->pages) {
        TextureRef picture = textures_.load(source.imagesPath + page);
        if (!picture) return nullptr;
        data->pages.push_back(std::move(picture));
    }
    return std::make_shared<const SkeletonData>(std::move(*data));
}

} // namespace engine
