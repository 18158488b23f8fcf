#pragma once

#include "core/prelude.hpp"

namespace pimbella {

class Config;

// Shared sounds that screens play directly.
inline constexpr const char* kTapSound = "resource/common/sound/tap.mp3";
inline constexpr const char* kGameOkSound = "resource/common/sound/gameok.mp3";
inline constexpr const char* kCrowdSound = "resource/common/sound/crowd.mp3";

enum class Permanent : bool { No, Yes };
enum class Exclusive : bool { No, Yes };
enum class Force : bool { No, Yes };

/// Keeps sounds under ids and gives four reserved channels their roles: ambience, music, the voice, and effects that
/// must not overlap. It honours the music and voice switches of the options.
class SoundManager {
public:
    static constexpr int pAmbienceChannel = 1;
    static constexpr int pMusicChannel = 2;
    static constexpr int pVoiceOffChannel = 3;
    static constexpr int pFXChannel = 4;
    static constexpr float pDefaultMusicVolume = 0.8F;

    SoundManager(Audio& audio, const Config& config) : audio(audio), config(config) {}

    void init();

    SoundRef preload(const std::string& id, const FileRef& file, Permanent permanent = Permanent::No);
    SoundRef getHandlerById(const std::string& id) const;
    std::vector<std::string> getLoadedSounds() const;
    void dispose(); ///< Frees all but the permanent sounds.
    void destroy();

    /// An exclusive effect is dropped while another one plays.
    void playFX(const std::string& id, int loops = 0, Exclusive exclusive = Exclusive::No);
    void stopFX() { audio.stop(pFXChannel); }
    void pauseFX() { audio.pause(pFXChannel); }

    void playAmbience(const std::string& id) { forcePlaySound(id, pAmbienceChannel, kForever, pAmbienceVolume); }
    void stopAmbience() { audio.stop(pAmbienceChannel); }
    void pauseAmbience() { audio.pause(pAmbienceChannel); }
    void resumeAmbience() { audio.resume(pAmbienceChannel); }

    /// The music that is already playing just goes on.
    void playMusic(const std::string& id, int loops = 0);
    void stopMusic() { audio.stop(pMusicChannel); }
    void pauseMusic() { audio.pause(pMusicChannel); }
    void resumeMusic();
    void setMusicVolume(float volume = pDefaultMusicVolume) { pMusicVolume = volume; } ///< From the next start on.

    void playVoiceOff(const std::string& id, Force force = Force::No);

    /// Speaks the file `folder` + language + "/" + `fileName`, whatever the voice switch says. False when it gave way
    /// to a prompt that is playing.
    bool directPlayVoiceOff(const std::string& fileName, const std::string& folder = "resource/speech/",
                            Force force = Force::Yes, const std::optional<std::string>& language = {});

    /// One after the other, until one of them is stopped or `owner` goes: a sequence that a screen started does not
    /// go on speaking on the next one.
    void playVoiceOffSequence(std::vector<std::string> ids, Owner& owner);
    void stopVoiceOff() { audio.stop(pVoiceOffChannel); }
    void pauseVoiceOff() { audio.pause(pVoiceOffChannel); }
    void resumeVoiceOff();
    void setVoiceOffVolume(float volume = 1);

    SoundRef forcePlaySound(const std::string& id, int channel, int loops, float volume);
    void pauseAll();

    /// An ambience, a music or a single prompt has ended or was stopped.
    Signal<const SoundEnd&> onAudioComplete;

private:
    struct Handler {
        SoundRef sound;
        Permanent permanent = Permanent::No;
    };

    void playReported(SoundRef sound, int channel, int loops);
    void nextVoiceOff(Owner& owner);

    Audio& audio;
    const Config& config;
    Owner owner;
    std::map<std::string, Handler> pHandlers;
    std::optional<std::string> pCurrentMusicId;
    float pAmbienceVolume = 1;
    float pMusicVolume = pDefaultMusicVolume;
    float pVoiceOffVolume = 1;
    std::vector<std::string> pVoiceOffSequence;
    std::size_t pIndex = 0; ///< Of the sequence's next prompt.
};

} // namespace pimbella
