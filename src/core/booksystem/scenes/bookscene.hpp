#pragma once

#include "core/appscene.hpp"
#include "core/booksystem/actionsmanager.hpp"
#include "core/booksystem/pagesmanager.hpp"

namespace pimbella {

class SceneLayer;

/// How far a tilt shifts a layer of depth 1: up to half the padding to either side, and as much downwards.
Vec2 tiltOffsets(const Tilt& tilt, float padding);

/// Shows one `scene` element of a book: its layers, sounds, pages and sequences, all answering to one actions manager.
/// Layers with a depth follow the device's tilt. It is built for one visit, and torn down when it is hidden.
class BookScene : public SoleScene {
public:
    BookScene(App& app, const SceneSetup& setup);

    /// What the pictures of the scene's layers are, so that they can be decoded while the book's relay shows.
    static Need needOf(App& app, const XmlNode& sceneXML);

private:
    void willShow(const SceneParams& params) override;
    void didShow() override;
    void willHide() override;

    void buildScene();
    void prepareEachNextGame();
    void preloadSounds() const;
    void addLayer(const XmlNode& element);
    void moveScene(float delta) const;

    const XmlNode sceneXML;
    const float padding;
    Group& root;
    SceneItem self; ///< The scene as a source and a target of actions.
    ActionsManager actionsManager{app};
    PagesManager pagesManager;
    std::vector<SceneLayer*> layers;
    Vec2 offsets;
    Ticket thisGame; ///< What the game being played shows.
    Ticket nextGame; ///< What the game after it is going to show.
};

} // namespace pimbella
