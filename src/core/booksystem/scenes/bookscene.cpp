/*
 * Builds a book's scene from its pages, sounds and layers, shifts it with the device's tilt, and
 * takes it down when it is hidden. The constructor builds everything, links the games and enables
 * the actions before it sends the first events, so that the listeners are in place by then. While
 * the scene is shown, tilt only updates `offsets`, and a call in every frame passes them to the
 * layers. `willHide` disables the actions before it destroys what they may refer to.
 */
#include "core/booksystem/scenes/bookscene.hpp"

#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/booksystem/scenelayer.hpp"

namespace pimbella {

Vec2 tiltOffsets(const Tilt& tilt, float padding) {
    const auto share = [](float gravity) { return std::clamp(2 * gravity, -1.0F, 1.0F); };
    return {share(tilt.y) * padding / 2, (share(tilt.x) + 1) * padding / 4};
}

BookScene::BookScene(App& app, const SceneSetup& setup)
    : SoleScene(app, setup), sceneXML(setup.params.get<BookSceneParams>().sceneXML),
      padding(sceneXML.number("padding", 0)), root(view.addGroup({-padding / 2, -padding / 4})),
      self("scene", sceneXML.attribute("id"), sceneXML) {
    // `dispatchEvent` sends to this object, so "enterScene" reaches nobody unless it is set.
    self.pDisplayGroup = root;
    actionsManager.addItem(self);
    buildScene();
    prepareEachNextGame();
    actionsManager.addSequences(sceneXML.child("sequences"));
    actionsManager.enableActions();

    self.dispatchEvent("enterScene");
    pagesManager.dispatchEnterEvent();
    for (SceneLayer* layer : layers) layer->dispatchOnLoadEvent();
}

void BookScene::buildScene() {
    if (const auto actions = sceneXML.attribute("actions")) actionsManager.addActions(self, *actions);
    pagesManager.build(sceneXML.child("pages"), actionsManager, root);
    preloadSounds();
    for (const XmlNode& element : sceneXML.child("layers").children("layer")) addLayer(element);
}

// Links each game to the one after it. With games A, B and C, the start of A prepares B, and the
// start of B keeps B's ticket in `thisGame` while C is prepared. The last game gets no handler.
// Writing the loop's test as `i + 1 < size` also avoids the wrap-around of `size - 1` when there
// are no games.
void BookScene::prepareEachNextGame() {
    std::vector<GameAbstract*> games;
    for (const SceneLayer* layer : layers) {
        for (const auto& item : layer->items()) {
            if (auto* game = dynamic_cast<GameAbstract*>(item.get())) games.push_back(game);
        }
    }
    // The games come in the book's order, and the child plays one while the next is got ready.
    for (std::size_t i = 0; i + 1 < games.size(); ++i) {
        games[i]->onStart.connect(root, [this, next = games[i + 1]] {
            // What this game shows stays held until it is built, which follows at once.
            thisGame = std::exchange(nextGame, engine.preparation.prepare(next->need()));
        });
    }
}

void BookScene::preloadSounds() const {
    const auto preload = [this](const char* kind, const std::string& commonFolder, const std::string& subfolder) {
        for (const XmlNode& element : sceneXML.child("preloading").children(kind)) {
            // The flag picks the folder by kind: a common speech "a.mp3" in "en" comes from
            // "resource/speech/en/a.mp3", a common sound of that name from
            // "resource/common/a.mp3".
            const bool common = element.number("iscommonresource") == 1;
            const std::string& folder = common ? commonFolder : app.gBookManager.pResourcesPath;
            app.gSoundManager.preload(element.text("id"), folder + subfolder + element.value());
        }
    };
    preload("sound", "resource/common/", "");
    preload("speech", "resource/", "speech/" + app.gConfig.getLanguage() + "/");
}

Need BookScene::needOf(App& app, const XmlNode& sceneXML) {
    const BookManager& book = app.gBookManager;
    // Preparing needs only the folder and its base, so the scene id and the actions manager keep
    // their defaults.
    const LayerSource source{.resourcesPath = book.pResourcesPath, .basePath = book.pBasePath};
    Need need;
    for (const XmlNode& element : sceneXML.child("layers").children("layer")) {
        need += SceneLayer::needOf(element, source, app.gConfig.getLanguage());
    }
    return need;
}

void BookScene::addLayer(const XmlNode& element) {
    const BookManager& book = app.gBookManager;
    auto& layer = root.add<SceneLayer>(
        app, element, LayerSource{book.pResourcesPath, self.pId.value_or(""), &actionsManager, book.pBasePath});
    // A text layer is built even when text is off, so its items still exist and get their events.
    if (element.number("istext") == 1) layer.visible = app.gConfig.getTextOn();
    layers.push_back(&layer);
}

void BookScene::willShow(const SceneParams& params) {
    SoleScene::willShow(params);
    if (sceneXML.number("accelerometer") != 1) return;
    // The handler just stores the offsets; the layers follow at the next `moveScene`.
    engine.input.onTilt.connect(untilHidden, [this](const Tilt& tilt) { offsets = tiltOffsets(tilt, padding); });
}

void BookScene::didShow() {
    // A delta of 0 leaves each layer's resting position alone, so only the offsets move it.
    untilHidden.everyFrame([this] { moveScene(0); });
}

void BookScene::moveScene(float delta) const {
    for (SceneLayer* layer : layers) layer->move(delta, SceneLayer::Axis::X, offsets);
}

void BookScene::willHide() {
    actionsManager.disableActions();
    // Both tickets are let go, since a game that was prepared but not reached will not be built
    // from here.
    thisGame = {};
    nextGame = {};
    // Each pointer is dropped once its layer is destroyed, so `layers` ends up empty and a later
    // `moveScene` would find nothing to move.
    for (; !layers.empty(); layers.pop_back()) layers.back()->destroy();
    actionsManager.destroy();
    pagesManager.destroy();
    self.destroy();
}

} // namespace pimbella
