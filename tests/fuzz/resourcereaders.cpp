/*
 * Turns arbitrary bytes into the things a book is made of (layers, scenes, actions, skeletons,
 * drawings) and puts them on the current screen of a running app. Each reader parses first and
 * returns early when nothing usable comes out, which is a correct answer to bad input. What does
 * parse is shown and then exercised, because bad values often do their harm only when moved,
 * touched or drawn. Objects are left in the scene; the harness clears them.
 */
#include "core/booksystem/actionstring.hpp"
#include "core/booksystem/sceneitems/games/tracerules.hpp"
#include "core/booksystem/scenelayer.hpp"
#include "core/libs/vectorimporter.hpp"
#include "engine/skeleton/formaterror.hpp"
#include "engine/skeleton/parse.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "fuzz/readers.hpp"

namespace pimbella::fuzz {

namespace {

/// Something of each kind for actions to work on; every {0} is the action string.
constexpr const char* kPlayground = R"(
<scene id="scene" actions="{0}">
  <preloading><sound id="sound">sound/pageturn.mp3</sound></preloading>
  <layers><layer>
    <item type="image" id="image" left="666" top="480" width="99" height="99" actions="{0}">pole.png
      <transitions><transition id="move" x="5" time="50"/></transitions>
    </item>
    <item type="emitter" id="emitter" path="resource/particles/">stars</item>
    <item type="spineobject" id="hand" path="resource/common/instructions/" skeletonfile="hand.json"
          atlasfile="hand.atlas" imagespath="" actions="{0}"/>
  </layer></layers>
  <sequences><sequence id="sequence"><task time="0" actions="{0}"/><task actions="pause"/></sequence></sequences>
</scene>)";

// The path is state on the app's book manager and stays set after the scene is left, so it is set
// again on each entry.
void enterBookScene(App& app, const XmlNode& element) {
    app.gBookManager.pResourcesPath = "books/geography/";
    app.gotoScene(scene::kBookScene, {.params = BookSceneParams{element}}, AddToHistory::No);
}

// The try covers the whole body. Only a FormatError, the parsers' way to refuse input, becomes
// nothing; any other exception passes through and counts as a failure.
std::optional<SkeletonData> skeletonOf(std::string_view bytes) try {
    // Without a line break, find gives npos and the cut falls at the end: the whole input is the
    // skeleton, and the atlas is empty.
    const std::size_t cut = std::min(bytes.find('\n'), bytes.size());
    const Atlas atlas = parseAtlas(bytes.substr(cut));
    // The skeleton is parsed against the atlas, which therefore comes first. Text that is no JSON
    // goes on as an empty value, for parseSkeleton to judge.
    SkeletonData data = parseSkeleton(parseJson(bytes.substr(0, cut)).value_or(Json()), atlas);
    // Every page gets one white pixel, since the input names pictures that need not exist. There
    // must be as many textures as atlas pages.
    data.pages.assign(atlas.pages.size(), Texture::fromBitmap({1, 1, {255, 255, 255, 255}}));
    return data;
} catch (const FormatError&) {
    return std::nullopt;
}

} // namespace

void readLayout(App& app, std::string_view bytes) {
    const XmlNode root = parseXml(bytes);
    if (!root) return;
    if (root.name() == "scene") {
        enterBookScene(app, root);
    } else {
        viewOf(app).add<SceneLayer>(app, root, LayerSource{root.text("folder")});
    }
    exercise(app.engine, 300ms);
}

void readActions(App& app, std::string_view bytes) {
    // Without a single action, the playground would have nothing new to run.
    if (parseActions(bytes).records.empty()) return;
    // Escaping keeps quotes and angle brackets inside the attribute, so the XML parser hands the
    // actions the text the input held.
    enterBookScene(app, parseXml(fmt::format(kPlayground, escapeXml(bytes))));
    exercise(app.engine, 200ms);
}

void readSkeleton(App& app, std::string_view bytes) {
    auto parsed = skeletonOf(bytes);
    if (!parsed) return;
    // Shared, so that the data can be read in the loops below while the skeleton uses it.
    const auto data = std::make_shared<const SkeletonData>(std::move(*parsed));
    auto& skeleton = viewOf(app).add<Skeleton>(data);
    skeleton.moveTo(app.engine.screen.centre());
    for (const Skin& skin : data->skins) skeleton.setSkin(skin.name);
    for (const Animation& animation : data->animations) {
        // Has to come before setAnimation, while the current animation is still the previous one.
        // This way each neighbouring pair in the list gets a blend; on the first round there may
        // be none yet, hence the empty name.
        skeleton.setMix(skeleton.getCurrentAnimation().value_or(""), animation.name, 100ms);
        skeleton.setAnimation(0, animation.name, true);
        skeleton.addAnimation(1, animation.name, false);
        exercise(app.engine, 300ms);
    }
}

void readDrawing(App& app, std::string_view bytes) {
    const FileRef file = inTemporary("drawing.json");
    // VectorDrawing reads from a file, so the bytes go through one. A failed write throws, or the
    // run would pass without having tested anything.
    if (!app.engine.files.write(file, bytes)) throw std::runtime_error("cannot write the drawing");
    viewOf(app).add<VectorDrawing>(file).moveTo(app.engine.screen.centre());
    // The same file again, with the options that take other paths through the importer.
    viewOf(app).add<VectorDrawing>(file, VectorOptions{.makeOpenShapesLines = true, .autoCenter = true});
    // The result is dropped: here it only matters that parsing ends without trouble.
    parseTraceShape(parseJson(bytes).value_or(Json()));
    // No time passes; the drawings are only drawn and touched.
    exercise(app.engine, 0ms);
}

} // namespace pimbella::fuzz
