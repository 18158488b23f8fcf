#pragma once

#include "core/prelude.hpp"
#include "engine/storage/xml.hpp"

namespace pimbella {

class SceneItem;

/// A tween that a layout has prepared for an item.
using TransitionPreset = Tween;

/// What an item is built from. Its constructor adds its root object to `parent`.
struct ItemSetup {
    App& app;
    Group& parent;
    XmlNode element;
    std::optional<std::string> id;
    std::string resourcesPath; ///< The layer's folder, ending in "/".
    Root basePath = Root::Resources;
    const SceneItem* parentItem = nullptr;
};

/// Anything that a layout names: an item of a layer, and for a book's actions also its scene and pages.
class SceneItem {
public:
    SceneItem(std::string type, std::optional<std::string> id, XmlNode element)
        : pType(std::move(type)), pId(std::move(id)), pItemXML(std::move(element)) {}
    SceneItem(const SceneItem&) = delete;
    SceneItem& operator=(const SceneItem&) = delete;
    virtual ~SceneItem() = default;

    /// Ends everything that the item made.
    virtual void destroy() { pDisplayGroup.remove(); }
    virtual void pause() {}

    /// Sends an event that a book's actions can listen for, such as "onLoad" or "gameCompleted", to the root object.
    void dispatchEvent(const Event& event) const {
        if (pDisplayGroup) pDisplayGroup->dispatchEvent(event);
    }
    void dispatchEvent(std::string name) const { dispatchEvent(Event{.name = std::move(name)}); }

    const std::string pType;
    const std::optional<std::string> pId;
    const XmlNode pItemXML;
    std::string pResourcePath;           ///< The folder of its files, which the items inside it inherit.
    Handle<DisplayObject> pDisplayGroup; ///< Its root object; null when there was nothing to build.
    std::map<std::string, TransitionPreset> pTransitions;
};

/// What a layer needs of a book's actions manager.
class ActionRegistry {
public:
    virtual ~ActionRegistry() = default;
    virtual void addItem(SceneItem& item) = 0;
    virtual void addActions(SceneItem& source, const std::string& actions) = 0;
};

} // namespace pimbella
