#include "scenes/genericpopup.hpp"

#include "core/booksystem/sceneitems/elasticbutton.hpp"
#include "core/booksystem/sceneitems/simpletext.hpp"
#include "core/booksystem/scenelayer.hpp"

namespace pimbella {

namespace {

/// Only a to z: every other byte may be part of a longer character.
std::string upperCased(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

} // namespace

GenericPopup::GenericPopup(App& app, const SceneSetup& setup)
    : AppScene(app, setup), params(setup.params.get<GenericPopupParams>()) {
    app.gSoundManager.stopVoiceOff();
    addBackdrop();
    // The layer belongs to the view; a reference would have g++ 14 take the call's temporaries for its owner.
    const SceneLayer* layer =
        &SceneLayer::buildFromFile(app, view, "resource/popups/genericpopup.xml", {"resource/popups/"});

    DisplayObject* yes = wireButton(*layer, "yesbutton", true);
    DisplayObject* no = wireButton(*layer, "nobutton", false);
    if (!params.cancelbuttontext && yes != nullptr && no != nullptr) {
        no->visible = false;
        yes->x = (yes->x + no->x) / 2;
    }
    if (auto* message = layer->getItemById<SimpleText>("message"); message != nullptr && params.message) {
        message->changeText(upperCased(*params.message));
    }
    // Once the question has been spoken, its channel may be someone else's.
    audioChannel = engine.audio.play(params.audioHandler, {}, *this, [this](const SoundEnd&) { audioChannel = 0; });
}

DisplayObject* GenericPopup::wireButton(const SceneLayer& layer, const std::string& id, bool answer) {
    auto* button = layer.getItemById<ElasticButtonItem>(id);
    if (button == nullptr) return nullptr;
    button->setCallback([this, answer] { onAnswer(answer); });
    if (DisplayObject* label = layer.object(id + "text")) button->pDisplayGroup->asGroup()->insert(*label);
    return button->pDisplayGroup.get();
}

void GenericPopup::onAnswer(bool yes) {
    if (answered) return;
    answered = true;
    if (params.callback) params.callback(yes);
    app.gSoundManager.stopVoiceOff();
    engine.audio.stop(audioChannel);
    if (engine.scenes.overlay() == this) engine.scenes.hideOverlay();
}

void GenericPopup::willHide() {
    if (answered) return;
    answered = true; // a button that was pressed just before must not answer while the popup fades
    if (params.onUnanswered) params.onUnanswered();
}

} // namespace pimbella
