/*
 * Keeps the scenes of one book file and enters them by id. loadFromFile must come first, as
 * gotoScene searches only the list it filled; the element found travels to the relay as its
 * parameters.
 */
#include "core/booksystem/bookmanager.hpp"

#include "core/app.hpp"

namespace pimbella {

void BookManager::loadFromFile(const std::string& fileName, const std::string& folder, Root base) {
    pBasePath = base;
    pResourcesPath = folder;
    const XmlNode book = loadXml(app.engine.files, {folder + fileName, base});
    // Set before the check, so that a failed load also drops the scenes of the book before.
    pScenes = book.child("scenes").children("scene");
    if (!book) return app.engine.log.print("[Book Manager] - Error: Book file doesn't exist: {}", fileName);
    pId = book.attribute("id");
}

XmlNode BookManager::getSceneById(const std::string& id) const {
    const auto found = std::ranges::find_if(pScenes, [&](const XmlNode& scene) { return scene.attribute("id") == id; });
    return found == pScenes.end() ? XmlNode{} : *found;
}

void BookManager::gotoScene(const std::string& id) {
    const XmlNode element = getSceneById(id);
    if (!element) return app.engine.log.print("[Book Manager] - Error: Scene not found: {}", id);
    // Reached only for a known id, so a failed search leaves the current scene as it was.
    pCurrentScene = element;
    // A relay kept from an earlier visit is removed, so that this one is built for the new
    // element.
    app.engine.scenes.removeScene(scene::kBookLoading);
    app.gotoScene(scene::kBookLoading, {kRelayFade, BookSceneParams{element}}, AddToHistory::No);
}

} // namespace pimbella
