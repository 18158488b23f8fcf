/*
 * Ties a face and an outfit to one scene layer, which both of them change. A garment comes in
 * through wear, becomes a list of slot changes and goes to the outfit one by one. A change with
 * sound also plays the spell and later brings a smile, while a tap is answered at once.
 */
#include "specialgames/dressupgame/model.hpp"

#include "core/app.hpp"
#include "core/booksystem/sceneitems/emitter.hpp"
#include "specialgames/dressupgame/resources.hpp"

namespace pimbella::dressup {

namespace {

constexpr const char* kSpeechFolder = "specialgames/dressupgame/speech/";
constexpr Millis kAdmireDelay = 800ms; // when the new piece has faded in

} // namespace

Model::Model(App& app, Group& parent, const XmlNode& element, Scope& timers)
    : app(app), timers(timers), layer(parent.add<SceneLayer>(app, element, LayerSource{inResources(), "model"})),
      face(layer, timers), outfit(layer),
      magicSound(app.engine.audio.load(inResources("common/sound/magicspell.mp3"))) {
    layer.moveTo(layer.position() + Vec2{element.number("left", 0), element.number("top", 0)});
    if (const auto* emitter = layer.getItemById<EmitterItem>("dressemitter")) emitter->stop();
    for (const XmlNode& sound : element.child("sounds").children("sound")) pSounds.push_back(sound.value());
    layer.whenTapped([this] { answerTap(); });
}

void Model::wear(const std::string& category, const Garment& garment) {
    for (const SlotChange& change : changesToWear(category, garment)) chooseItem(change);
}

void Model::chooseItem(const SlotChange& change) {
    outfit.change(change.slot, change.part);
    if (change.withSound == WithSound::No) return;
    // The pick in admireClothes needs at least one sound, so an empty list drops the delayed smile
    // too. The list is filled in the constructor alone, so this check still holds when the timer
    // fires.
    if (!pSounds.empty()) timers.after(kAdmireDelay, [this] { admireClothes(); });
    app.engine.audio.play(magicSound);
}

void Model::admireClothes() {
    face.setModelExpression("smile");
    app.engine.audio.play(kSpeechFolder + app.engine.random.pick(pSounds));
}

void Model::answerTap() {
    face.setModelExpression("smile");
    if (!pSounds.empty()) app.gSoundManager.directPlayVoiceOff(app.engine.random.pick(pSounds));
}

} // namespace pimbella::dressup
