/*
 * Plays the character's animations and lets their events drive what follows. `eat` and `drink`
 * note the reaction and start an animation; `onEvent` throws crumbs while she chews and, once the
 * animation ends, shows the reaction after a pause. Without a figure no animation plays and no
 * such event arrives.
 */
#include "specialgames/happycooking/hub/character.hpp"

#include "core/libs/factories/spineobject.hpp"
#include "specialgames/happycooking/assets.hpp"
#include "specialgames/happycooking/effects.hpp"

namespace pimbella::cooking {

namespace {

constexpr float kScale = 0.9F;
constexpr Vec2 kMouth{0, -250};
constexpr Millis kMixTime = 200ms;
constexpr Millis kThinkingTime = 500ms;

void playVoice(Engine& engine, TasteId reaction) {
    switch (reaction) {
        case TasteId::No: return playOneOf(engine, "pimbellano", 3);
        case TasteId::Hot: return playSound(engine, "pimbellahot");
        case TasteId::Delicious:
        case TasteId::GoodTaste: return playOneOf(engine, "pimbellayummy", 5);
        // Four tastes share this voice: `Uneatable`, `StrangeTaste`, `BadTaste` and `Sour`.
        default: return playOneOf(engine, "pimbellabadtaste", 9);
    }
}

} // namespace

Character::Character(Engine& engine, Vec2 at, Group& crumbLayer)
    : Group(engine), crumbLayer(crumbLayer),
      figure(newSpineObject(*this, skeletonIn(imagePath("kitchen/"), "character"))) {
    moveTo(at);
    if (figure == nullptr) return;
    figure->setScale(kScale);
    // The taste names serve as animation names too, so they must match those in the skeleton.
    for (const char* reaction : kTasteNames) {
        figure->setMix(reaction, "idle", kMixTime);
        figure->setMix("idle", reaction, kMixTime);
    }
    figure->onEvent.connect(*this, [this](const SkeletonEvent& event) { onEvent(event); });
}

Vec2 Character::mouth() const {
    return position() + kMouth;
}

bool Character::idle() const {
    return figure != nullptr && figure->getCurrentAnimation() == "idle";
}

void Character::eat(Color crumbs, TasteId taste) {
    pEatingColor = crumbs;
    pReaction = taste;
    play("crunch");
}

void Character::drink(TasteId taste) {
    pReaction = taste;
    play("drink");
}

void Character::setCharacterAnimation(TasteId reaction) {
    play(nameOf(reaction));
    // Queued behind the reaction and looped, so it has to come after `play`, which sets the track
    // anew.
    if (figure != nullptr) figure->addAnimation(0, "idle", true);
    playVoice(engine(), reaction);
}

void Character::play(const char* animation) const {
    if (figure != nullptr) figure->setAnimation(0, animation, false);
}

void Character::onEvent(const SkeletonEvent& event) {
    using Phase = SkeletonEvent::Phase;
    if (event.phase == Phase::End && (event.animationName == "crunch" || event.animationName == "drink")) {
        // `pReaction` is read when the pause is over, so something eaten or drunk in the meantime
        // replaces the reaction.
        after(kThinkingTime, [this] { setCharacterAnimation(pReaction); });
    } else if (event.phase == Phase::AnimationEvent && event.name == "crunchemitter") {
        playSound(engine(), "crunch");
        addBurst(crumbLayer, "crunchemitter", localToContent(kMouth), colourOverrides(pEatingColor));
    }
}

} // namespace pimbella::cooking
