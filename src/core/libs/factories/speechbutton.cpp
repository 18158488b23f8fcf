/*
 * Plays a list of voice prompts as a chain. A tap starts the first one, and each prompt that is
 * heard to its end starts the next, until the index runs past the list and the button shows its
 * paused picture again. The index in current ties the sound manager's end signals to the prompt in
 * progress.
 */
#include "core/libs/factories/speechbutton.hpp"

#include "core/app.hpp"

namespace pimbella {

SpeechButton::SpeechButton(Engine& engine, App& app, const SpeechButtonOptions& options)
    : Group(engine), app(app), paused(addImage(options.pausedImage.file, options.pausedImage.size)),
      playing(addImage(options.playingImage.file, options.playingImage.size)) {
    showPlaying(false);
    changeAudioFile(options.directory, options.files);
    whenTapped([this] { playSpeech(); });
    app.gSoundManager.onAudioComplete.connect(*this, [this](const SoundEnd& end) { onSoundEnd(end); });
}

void SpeechButton::changeAudioFile(const std::string& directory, std::vector<std::string> names) {
    files = std::move(names);
    for (const std::string& file : files)
        app.gSoundManager.preload(file, directory + app.gConfig.getLanguage() + "/" + file);
    // The size is one past the last index, so this takes the resting branch of play(): it forgets
    // the prompt in progress and cancels a pending picture switch.
    play(files.size());
}

void SpeechButton::play(std::size_t index) {
    if (index >= files.size()) {
        current.reset();
        switchPicture.cancel();
        return showPlaying(false);
    }
    current = index;
    app.gSoundManager.playVoiceOff(files[index], Force::Yes);
    switchPicture.restart(100ms, [this] { showPlaying(true); });
}

void SpeechButton::onSoundEnd(const SoundEnd& end) {
    // The signal also tells of sounds that are not this button's, so the handlers are compared.
    // Without a current prompt there is no index to look up.
    if (!current || end.sound != app.gSoundManager.getHandlerById(files[*current])) return;
    if (end.completed) return play(*current + 1);
    // When it was this button starting over that stopped the prompt, the pending switch shows it playing again.
    showPlaying(false);
}

void SpeechButton::showPlaying(bool isPlaying) {
    playing.visible = isPlaying;
    paused.visible = !isPlaying;
}

} // namespace pimbella
