/*
 * Finds the function that an action's callback name stands for and runs it for one target.
 * runCallback searches kCallbacks and passes the whole ActionCall on; the functions read their
 * arguments from the record by index and act on the target, the sound manager, the book manager or
 * the sequences of the calling manager. The manager makes one call for each target id, so a
 * callback that ignores its target, such as a sound, still runs once per id, and not at all when
 * the record has no ids.
 */
#include "core/booksystem/actioncallbacks.hpp"

#include "core/app.hpp"
#include "core/booksystem/itembuilder.hpp"
#include "core/booksystem/sceneitems/emitter.hpp"
#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/booksystem/sceneitems/spineobject.hpp"

namespace pimbella {

namespace {

using Call = const ActionCall&;

// Null both for a missing item and for an item without a root object, so callers need a single
// check.
DisplayObject* objectOf(Call call) {
    return call.target != nullptr ? call.target->pDisplayGroup.get() : nullptr;
}

// The cast looks at the root object, not at the item. A null object casts to null, so a missing
// target and one of another kind end the same way.
Skeleton* skeletonOf(Call call) {
    return dynamic_cast<Skeleton*>(objectOf(call));
}

/// The parameters are a time and a delay: 1 ms when absent, and a tween's usual one when not a number.
Tween fadeOf(const ActionRecord& action, float alpha) {
    // The usual value serves a parameter that is present but unreadable; an absent one gives 1 ms.
    // So "[250]" fades in 250 ms after a delay of 1 ms, and "[abc]" takes the tween's own time
    // with that same delay. Negative numbers become 0 in millisOf.
    const auto timeAt = [&](std::size_t index, Millis usual) {
        return index < action.params.size() ? millisOf(action.number(index)).value_or(usual) : 1ms;
    };
    return {.alpha = alpha, .time = timeAt(0, Tween{}.time), .delay = timeAt(1, Tween{}.delay)};
}

// The object becomes visible before the tween starts, or the fade in would run unseen. The fade
// begins at whatever alpha the object has now.
void showItem(Call call) {
    DisplayObject* object = objectOf(call);
    if (object == nullptr) return;
    object->visible = true;
    object->tween(fadeOf(call.action, 1));
}

// The object stays visible until the fade has ended, so that the fade is seen. The completion
// handler holds a bare pointer and therefore relies on the tween not outliving its object.
void hideItem(Call call) {
    DisplayObject* object = objectOf(call);
    if (object == nullptr) return;
    Tween fade = fadeOf(call.action, 0);
    fade.onComplete = [object] { object->visible = false; };
    object->tween(std::move(fade));
}

// The first parameter is the id of one of the target's own presets. The object is checked first
// because that also proves the target is not null, which the lines after it rely on; the last
// check keeps at() from throwing. Each failed check logs a line and leaves the object as it is.
void playTransition(Call call) {
    Log& log = call.app.engine.log;
    const std::string id = call.action.text(0);
    if (objectOf(call) == nullptr) return log.print("Trying to play a transition of a non existing item\t{}", id);
    const auto& presets = call.target->pTransitions;
    if (presets.empty()) return log.print("Item has no transitions\t{}", call.target->pId.value_or(""));
    if (!presets.contains(id)) return log.print("Item han no transition with id\t{}", id);
    objectOf(call)->tween(presets.at(id));
}

void stopTransitions(Call call) {
    if (DisplayObject* object = objectOf(call)) object->cancelTweens();
}

/// The second parameter: a number of repeats, where "true" and negative numbers mean without end.
int loopsOf(const ActionRecord& action) {
    constexpr float kMostLoops = 1e6F;
    // A flag has to be tested first, since number() finds nothing in it and the repeats would come
    // out as 0.
    if (action.flag(1)) return kForever;
    // Clamped before the cast, because converting a float beyond the range of int is undefined. So
    // 3.7 gives 3 repeats, 5e9 gives 1000000, and an absent or unreadable number gives 0.
    return static_cast<int>(std::clamp(action.number(1).value_or(0), float{kForever}, kMostLoops));
}

// Parameters are the sound, its repeats and a 1 for exclusive play. Any other third value, the
// word "true" included, means not exclusive.
void playFX(Call call) {
    const Exclusive exclusive = call.action.number(2) == 1 ? Exclusive::Yes : Exclusive::No;
    call.app.gSoundManager.playFX(call.action.text(0), loopsOf(call.action), exclusive);
}

// Every parameter is one id, played in the order written. A "true" or "false" among them turns
// into an empty id but keeps its place.
void playVoiceOffSequence(Call call) {
    std::vector<std::string> ids(call.action.params.size());
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = call.action.text(i);
    call.app.gSoundManager.playVoiceOffSequence(std::move(ids), call.manager.owner());
}

// Here the item itself must be the game, unlike the animations, which look at the root object.
void startGame(Call call) {
    if (auto* game = dynamic_cast<GameAbstract*>(call.target)) game->startGame();
}

// The second parameter counts only as the word "true"; a 1 stays text and reads as false.
void setAnimation(Call call) {
    if (Skeleton* skeleton = skeletonOf(call)) skeleton->setAnimation(0, call.action.text(0), call.action.flag(1));
}

// The third parameter is in seconds, so 0.25 becomes 250 ms. A negative one is passed on as it is,
// where millisOf would make it 0. The limit of 1e6 seconds gives 1e9 ms, which still fits a 32-bit
// long, the result type of lround on some platforms.
void addAnimation(Call call) {
    constexpr float kLongestSeconds = 1e6F;
    const float seconds = std::clamp(call.action.number(2).value_or(0), -kLongestSeconds, kLongestSeconds);
    if (Skeleton* skeleton = skeletonOf(call)) {
        skeleton->addAnimation(0, call.action.text(0), call.action.flag(1), Millis(std::lround(seconds * 1000)));
    }
}

// Makes a plain function out of a sound manager method without arguments, so that it fits the
// table. The target plays no part.
template <auto Operation>
void onSounds(Call call) {
    (call.app.gSoundManager.*Operation)();
}

// The same for the methods of an emitter, which is the target itself; other items are passed over.
template <auto Operation>
void onEmitter(Call call) {
    if (auto* emitter = dynamic_cast<EmitterItem*>(call.target)) (emitter->*Operation)();
}

// The function is a bare pointer, so a lambda in the table must not capture anything.
struct Callback {
    std::string_view name;
    void (*run)(Call);
};

// Names must match the action text exactly, case included. The search stops at the first match, so
// a second row with the same name would never run.
constexpr Callback kCallbacks[] = {
    {"show", showItem},
    {"hide", hideItem},
    {"playTransition", playTransition},
    {"stopTransitions", stopTransitions},

    {"playSequence", [](Call call) { call.manager.playSequence(call.action.text(0)); }},
    {"stopSequence", [](Call call) { call.manager.stopSequence(call.action.text(0)); }},
    {"stopAllSequences", [](Call call) { call.manager.stopAllSequences(); }},

    {"playMusic", [](Call call) { call.app.gSoundManager.playMusic(call.action.text(0), loopsOf(call.action)); }},
    {"stopMusic", onSounds<&SoundManager::stopMusic>},
    {"pauseMusic", onSounds<&SoundManager::pauseMusic>},
    {"resumeMusic", onSounds<&SoundManager::resumeMusic>},
    {"playAmbience", [](Call call) { call.app.gSoundManager.playAmbience(call.action.text(0)); }},
    {"stopAmbience", onSounds<&SoundManager::stopAmbience>},
    {"pauseAmbience", onSounds<&SoundManager::pauseAmbience>},
    {"resumeAmbience", onSounds<&SoundManager::resumeAmbience>},
    {"playFX", playFX},
    {"stopFX", onSounds<&SoundManager::stopFX>},
    {"playVoiceOff", [](Call call) { call.app.gSoundManager.playVoiceOff(call.action.text(0)); }},
    {"playVoiceOffSequence", playVoiceOffSequence},
    {"stopVoiceOff", onSounds<&SoundManager::stopVoiceOff>},
    {"pauseVoiceOff", onSounds<&SoundManager::pauseVoiceOff>},
    {"resumeVoiceOff", onSounds<&SoundManager::resumeVoiceOff>},

    {"startEmitter", onEmitter<&EmitterItem::start>},
    {"pauseEmitter", onEmitter<&EmitterItem::pause>},
    {"stopEmitter", onEmitter<&EmitterItem::stop>},

    {"gotoScene", [](Call call) { call.app.gBookManager.gotoScene(call.action.text(0)); }},
    {"startGame", startGame},
    {"setAnimation", setAnimation},
    {"addAnimation", addAnimation},
};

} // namespace

// The search compares the name member of each row and ends at the end of the table for an unknown
// name.
void runCallback(const ActionCall& call) {
    const Callback* callback = std::ranges::find(kCallbacks, call.action.callback, &Callback::name);
    if (callback != std::end(kCallbacks)) callback->run(call);
}

} // namespace pimbella
