#pragma once

#include "core/booksystem/sceneitems/sceneitem.hpp"

namespace pimbella {

struct LayerSource {
    std::string resourcesPath; ///< The folder of the items' files, ending in "/".
    std::string sceneId = "currentlayer";
    ActionRegistry* actionsManager = nullptr; ///< Only a book has one.
    Root basePath = Root::Resources;
};

/// The items of one `layer` element, in design-area coordinates and centred on the screen. The layer is its own
/// display group, so its items last as long as what they show.
class SceneLayer : public Group {
public:
    enum class Axis { X, Y };

    /// A false element gives an empty layer.
    SceneLayer(Engine& engine, App& app, const XmlNode& element, LayerSource source);

    /// What building the element would show in that language.
    static Need needOf(const XmlNode& element, const LayerSource& source, const std::string& language);

    /// Builds a file whose root is the `layer`.
    static SceneLayer& buildFromFile(App& app, Group& parent, const FileRef& file, LayerSource source);

    /// The first item with that id, groups before their children; null when there is none or it is no `T`.
    template <class T = SceneItem>
    T* getItemById(std::string_view id) const {
        return dynamic_cast<T*>(findItem(id));
    }

    /// Where `getItemById` finds its item among all the items, groups before their children, counted from 1.
    std::optional<std::size_t> getItemPosition(std::string_view id) const;

    /// That item's root object, or null.
    DisplayObject* object(std::string_view id) const;

    /// Parallax: shifts the resting position by `delta`, and the layer from there by `offsets`, both times its depth.
    void move(float delta, Axis axis, Vec2 offsets);

    /// Every item built, groups before their children, in the file's order.
    const std::vector<std::unique_ptr<SceneItem>>& items() const { return pItems; }

    /// Sends "onLoad" to the layer, then to each item.
    void dispatchOnLoadEvent();
    void pause();

    /// Destroys the items, last first, and removes the layer.
    void destroy();

    const XmlNode pItemXML;
    const std::string pId;
    const std::string pSceneId;

private:
    SceneItem* parseItem(const XmlNode& element, Group& parent, const SceneItem* parentItem);
    SceneItem* findItem(std::string_view id) const;

    App& app;
    LayerSource source;
    std::optional<float> pDeep;
    Vec2 pRealPosition;
    std::vector<std::unique_ptr<SceneItem>> pItems;
};

} // namespace pimbella
