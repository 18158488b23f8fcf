#pragma once

#include "core/app.hpp"
#include "core/appscene.hpp"
#include "core/booksystem/scenes/bookscene.hpp"

namespace pimbella {

/// The empty scene between two book scenes. One module shows them all, so it must be left before it is built afresh.
class BookLoading : public SoleScene {
public:
    BookLoading(App& app, const SceneSetup& setup)
        : SoleScene(app, setup), params(setup.params.get<BookSceneParams>()),
          prepared(engine.preparation.prepare(BookScene::needOf(app, params.sceneXML))) {}

private:
    void didShow() override {
        if (!params.sceneXML) return;
        untilHidden.after(1ms, [this] {
            const std::string module = "core.booksystem.scenes." + params.sceneXML.text("type");
            engine.scenes.removeScene(module);
            app.gotoScene(module, {kRelayFade, params}, AddToHistory::No);
        });
    }

    BookSceneParams params;
    Ticket prepared; ///< Held until the scene that follows has been built.
};

} // namespace pimbella
