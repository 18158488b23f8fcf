#pragma once

#include "core/prelude.hpp"
#include "engine/storage/xml.hpp"

namespace pimbella {

/// What the book relay and the book scene are entered with.
struct BookSceneParams {
    XmlNode sceneXML;
};

/// Holds the current book, a file of scenes, and enters its scenes by id through the book relay.
class BookManager {
public:
    explicit BookManager(App& app) : app(app) {}

    /// A file that cannot be read leaves a book without scenes.
    void loadFromFile(const std::string& fileName, const std::string& folder, Root base = Root::Resources);

    void gotoScene(const std::string& id);

    /// The first scene with that id, or a false node.
    XmlNode getSceneById(const std::string& id) const;

    /// The id of the scene last entered.
    std::optional<std::string> getCurrentSceneName() const { return pCurrentScene.attribute("id"); }

    std::optional<std::string> pId;
    std::string pResourcesPath;
    Root pBasePath = Root::Resources;

private:
    App& app;
    std::vector<XmlNode> pScenes;
    XmlNode pCurrentScene;
};

} // namespace pimbella
