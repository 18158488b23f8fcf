/*
 * Plays sounds stored under ids on channels with fixed roles. Ambience, music and single prompts
 * by id go through forcePlaySound, which stops the channel, looks up the sound, sets the volume
 * and starts it; playReported then passes its end to onAudioComplete. Effects and sequences start
 * their sounds directly, so their ends are not signalled. An id must have been preloaded before it
 * can be heard.
 */
#include "core/soundmanager.hpp"

#include "core/config.hpp"

namespace pimbella {

void SoundManager::init() {
    audio.setVolume(pAmbienceChannel, pAmbienceVolume);
    audio.setVolume(pMusicChannel, pMusicVolume);
    audio.setVolume(pVoiceOffChannel, pVoiceOffVolume);
    audio.reserve(pFXChannel);
}

SoundRef SoundManager::preload(const std::string& id, const FileRef& file, Permanent permanent) {
    // An id used again replaces both the earlier sound and its permanent mark.
    return (pHandlers[id] = {audio.load(file), permanent}).sound;
}

SoundRef SoundManager::getHandlerById(const std::string& id) const {
    const auto handler = pHandlers.find(id);
    return handler == pHandlers.end() ? nullptr : handler->second.sound;
}

std::vector<std::string> SoundManager::getLoadedSounds() const {
    std::vector<std::string> ids;
    for (const auto& [id, handler] : pHandlers) {
        if (handler.sound) ids.push_back(id);
    }
    return ids;
}

void SoundManager::dispose() {
    std::erase_if(pHandlers, [](const auto& entry) { return entry.second.permanent == Permanent::No; });
}

void SoundManager::destroy() {
    audio.stopAll();
    pHandlers.clear();
}

void SoundManager::playFX(const std::string& id, int loops, Exclusive exclusive) {
    const SoundRef sound = getHandlerById(id);
    const int channel = exclusive == Exclusive::Yes ? pFXChannel : 0;
    if (!sound || audio.isPlaying(channel)) return;
    audio.stop(channel); // a paused effect gives way
    // Channel 0 names no particular channel, so the volume goes to the one that play returns.
    audio.setVolume(audio.play(sound, {.channel = channel, .loops = loops}), 1);
}

void SoundManager::playMusic(const std::string& id, int loops) {
    // The id alone is not enough: the same music has to start again once it has ended.
    if (id == pCurrentMusicId && audio.isPlaying(pMusicChannel)) return;
    pCurrentMusicId = id;
    forcePlaySound(id, pMusicChannel, loops, pMusicVolume);
}

void SoundManager::resumeMusic() {
    if (config.getMusicOn()) audio.resume(pMusicChannel);
}

void SoundManager::playVoiceOff(const std::string& id, Force force) {
    if (force == Force::No && audio.isPlaying(pVoiceOffChannel)) return;
    forcePlaySound(id, pVoiceOffChannel, 0, pVoiceOffVolume);
}

bool SoundManager::directPlayVoiceOff(const std::string& fileName, const std::string& folder, Force force,
                                      const std::optional<std::string>& language) {
    if (force == Force::No && audio.isPlaying(pVoiceOffChannel)) return false;
    stopVoiceOff();
    // Language "en" and "hi.mp3" give "resource/speech/en/hi.mp3" with the default folder. No
    // volume is set here, so the channel keeps the one it has.
    playReported(audio.load(folder + language.value_or(config.getLanguage()) + "/" + fileName), pVoiceOffChannel, 0);
    return true;
}

void SoundManager::playVoiceOffSequence(std::vector<std::string> ids, Owner& owner) {
    // The old prompt is stopped before the list changes, so its end does not count as completed
    // and cannot step through the new list.
    stopVoiceOff();
    pVoiceOffSequence = std::move(ids);
    pIndex = 0;
    nextVoiceOff(owner);
}

void SoundManager::nextVoiceOff(Owner& owner) {
    // With the voice switched off the sequence ends here, while a single prompt by id is held
    // paused.
    if (pIndex >= pVoiceOffSequence.size() || !config.getVoiceOn()) return;
    // The owner holds the step to the next prompt, so that it is cancelled when the owner goes.
    audio.play(getHandlerById(pVoiceOffSequence[pIndex++]), {.channel = pVoiceOffChannel}, owner,
               [this, &owner](const SoundEnd& end) {
                   if (end.completed) nextVoiceOff(owner);
               });
}

void SoundManager::resumeVoiceOff() {
    if (config.getVoiceOn()) audio.resume(pVoiceOffChannel);
}

void SoundManager::setVoiceOffVolume(float volume) {
    pVoiceOffVolume = volume;
    audio.setVolume(pVoiceOffChannel, volume);
}

SoundRef SoundManager::forcePlaySound(const std::string& id, int channel, int loops, float volume) {
    // The channel is stopped before the lookup, so an unknown id leaves it silent.
    audio.stop(channel);
    SoundRef sound = getHandlerById(id);
    if (!sound) return nullptr;
    audio.setVolume(channel, volume);
    playReported(sound, channel, loops);

    // Held at its start rather than left out, so that switching the music on has something to resume.
    if (!config.getMusicOn()) pauseMusic();
    if (!config.getVoiceOn()) pauseVoiceOff();
    return sound;
}

void SoundManager::playReported(SoundRef sound, int channel, int loops) {
    // This is the manager's own owner, not a screen's, so these sounds do not depend on the screen
    // that started them.
    audio.play(std::move(sound), {.channel = channel, .loops = loops}, owner,
               [this](const SoundEnd& end) { onAudioComplete.emit(end); });
}

void SoundManager::pauseAll() {
    // Effects that are not exclusive play outside these four channels and are not paused here.
    for (const int channel : {pMusicChannel, pAmbienceChannel, pVoiceOffChannel, pFXChannel}) audio.pause(channel);
}

} // namespace pimbella
