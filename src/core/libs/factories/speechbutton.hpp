#pragma once

#include "core/prelude.hpp"

namespace pimbella {

struct SpeechButtonOptions {
    struct Picture {
        FileRef file;
        Size size;
    };

    Picture pausedImage;
    Picture playingImage;
    std::string directory; ///< Holds one folder for each language.
    std::vector<std::string> files;
};

/// Speaks its prompts one after the other when tapped, and shows whether it is speaking.
class SpeechButton : public Group {
public:
    SpeechButton(Engine& engine, App& app, const SpeechButtonOptions& options);

    void playSpeech() { play(0); }
    void changeAudioFile(const std::string& directory, std::vector<std::string> names);

private:
    void play(std::size_t index);
    void onSoundEnd(const SoundEnd& end);
    void showPlaying(bool isPlaying);

    App& app;
    Image& paused;
    Image& playing;
    std::vector<std::string> files;
    std::optional<std::size_t> current;
    Timer switchPicture{*this};
};

inline SpeechButton& newSpeechButton(App& app, Group& parent, const SpeechButtonOptions& options) {
    return parent.add<SpeechButton>(app, options);
}

} // namespace pimbella
