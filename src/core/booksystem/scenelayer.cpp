/*
 * Turns a `layer` element into items on the screen, and handles their look-up, parallax and
 * teardown. The constructor first has the needed pictures and skeletons prepared, then `parseItem`
 * walks the same tree and appends to `pItems`, a group before its children. Both walks use the
 * same language filter, so nothing is prepared for an element that the filter drops. The order of
 * `pItems` matters later: look-ups take the first match, and `pause` and `destroy` run from the
 * back.
 */
#include "core/booksystem/scenelayer.hpp"

#include "core/app.hpp"
#include "core/booksystem/itembuilder.hpp"
#include "core/booksystem/sceneitems/group.hpp"
#include "core/libs/tablehelper.hpp"

namespace pimbella {

namespace {

// Both conditions must hold, so exclusion wins: for "es", an element that lists "es" in both
// attributes is dropped. An element with neither attribute is built in every language.
bool isBuiltIn(const XmlNode& element, const std::string& language) {
    const auto lists = [&](const std::string& codes) { return std::ranges::count(explode(codes, ","), language) > 0; };
    const auto excluded = element.attribute("excludeinlanguages");
    const auto included = element.attribute("includeinlanguages");
    return !(excluded && lists(*excluded)) && !(included && !lists(*included));
}

/// What the items that are going to be built show, with the same filters as building them.
void addNeeds(const XmlNode& parent, const std::string& folder, Root base, const std::string& language, Need& need) {
    for (const XmlNode& element : parent.children("item")) {
        if (!isBuiltIn(element, language)) continue;
        const std::string type = element.text("type");
        // A group hands this folder down, as building does through `parentItem`: an image "b.png"
        // in a group whose "path" is "a/" needs "a/b.png", unless it names a folder of its own.
        const std::string ownFolder = resourceFolderOf(element, folder);
        if (type == "image" || type == "elasticbutton")
            need.picture({ownFolder + fileNameOf(element), base}, sizeOf(element));
        if (type == "spineobject") {
            const auto skeleton = element.attribute("skeletonfile");
            const auto atlas = element.attribute("atlasfile");
            const auto images = element.attribute("imagespath");
            // These are the same three attributes without which `SpineObjectItem` builds no
            // skeleton.
            if (skeleton && atlas && images)
                need.skeleton({ownFolder + *skeleton, ownFolder + *atlas, ownFolder + *images});
        }
        if (type == "group") addNeeds(element, ownFolder, base, language, need);
    }
}

} // namespace

// Members are initialised in the order of their declaration, so `pSceneId` copies its id before
// `layerSource` is moved into `source`. Declaring `source` first would leave it a moved-from
// string.
SceneLayer::SceneLayer(Engine& engine, App& app, const XmlNode& element, LayerSource layerSource)
    : Group(engine), pItemXML(element), pId(element.text("id")), pSceneId(layerSource.sceneId), app(app),
      source(std::move(layerSource)), pDeep(element.number("deep")), pRealPosition(designOrigin(engine.screen.size())) {
    // The ticket is a local that lives to the end of the constructor, so it outlasts the building
    // of the items below.
    const Ticket prepared = engine.preparation.prepareNow(needOf(element, source, app.gConfig.getLanguage()));

    for (const XmlNode& item : element.children("item")) parseItem(item, *this, nullptr);
    moveTo(pRealPosition);
}

Need SceneLayer::needOf(const XmlNode& element, const LayerSource& source, const std::string& language) {
    Need need;
    addNeeds(element, source.resourcesPath, source.basePath, language, need);
    return need;
}

SceneLayer& SceneLayer::buildFromFile(App& app, Group& parent, const FileRef& file, LayerSource source) {
    return parent.add<SceneLayer>(app, loadXml(app.engine.files, file), std::move(source));
}

// Null means that the element was filtered out, that no item was created, or that the item has no
// root object. In the last case the item still stays in `pItems`, but it is not placed, registered
// or listed in its group's `pChildren`.
SceneItem* SceneLayer::parseItem(const XmlNode& element, Group& parent, const SceneItem* parentItem) {
    if (!isBuiltIn(element, app.gConfig.getLanguage())) return nullptr;
    auto created =
        createItem({app, parent, element, element.attribute("id"), source.resourcesPath, source.basePath, parentItem});
    if (!created) return nullptr;
    // Appending before the recursion puts a group ahead of its children. The reference is to the
    // item itself and not to the vector's slot, so it stays valid when the children make `pItems`
    // grow.
    SceneItem& item = *pItems.emplace_back(std::move(created));

    // The children come before `placeItem`, because a group is anchored by its content.
    if (auto* group = dynamic_cast<GroupItem*>(&item)) {
        for (const XmlNode& child : element.children("item")) {
            if (SceneItem* built = parseItem(child, group->group(), group)) group->pChildren.push_back(built);
        }
    }
    if (!item.pDisplayGroup) return nullptr;
    placeItem(item, deviceEdges(engine().screen.size()));

    if (ActionRegistry* actions = source.actionsManager) {
        actions->addItem(item);
        if (const auto text = element.attribute("actions")) actions->addActions(item, *text);
    }
    for (const XmlNode& transition : element.child("transitions").children("transition")) {
        // If two transitions share an id, the later one replaces the earlier.
        item.pTransitions[transition.text("id")] = createTransition(transition);
    }
    return &item;
}

SceneItem* SceneLayer::findItem(std::string_view id) const {
    const auto position = getItemPosition(id);
    // Positions count from 1, so position 3 is `pItems[2]`.
    return position ? pItems[*position - 1].get() : nullptr;
}

std::optional<std::size_t> SceneLayer::getItemPosition(std::string_view id) const {
    // With duplicate ids the first item wins. An item without an id is never equal to `id`, not
    // even to an empty one.
    const auto found = std::ranges::find_if(pItems, [id](const auto& item) { return item->pId == id; });
    if (found == pItems.end()) return std::nullopt;
    return static_cast<std::size_t>(found - pItems.begin()) + 1;
}

DisplayObject* SceneLayer::object(std::string_view id) const {
    const SceneItem* item = findItem(id);
    return item != nullptr ? item->pDisplayGroup.get() : nullptr;
}

void SceneLayer::move(float delta, Axis axis, Vec2 offsets) {
    // A layer without "deep" stays where it is.
    if (!pDeep) return;
    (axis == Axis::X ? pRealPosition.x : pRealPosition.y) -= delta * *pDeep;
    // The offsets are not stored in the resting position, so calls in every frame don't add up.
    // With a depth of 0.5, a resting x of 100 and a delta of 10, the resting x becomes 95, and an
    // x offset of 8 puts the layer at 99.
    moveTo(pRealPosition + offsets * *pDeep);
}

void SceneLayer::dispatchOnLoadEvent() {
    dispatchEvent({.name = "onLoad"});
    for (const auto& item : pItems) item->dispatchEvent("onLoad");
}

void SceneLayer::pause() {
    for (auto item = pItems.rbegin(); item != pItems.rend(); ++item) (*item)->pause();
}

void SceneLayer::destroy() {
    // A second call must not destroy the items again.
    if (removed()) return;
    // The items themselves are freed with the layer, after the frame: one of them may be calling.
    for (auto item = pItems.rbegin(); item != pItems.rend(); ++item) (*item)->destroy();
    remove();
}

} // namespace pimbella
