#pragma once

#include "engine/audio/sound.hpp"
#include "engine/base/signal.hpp"
#include "engine/base/weakcache.hpp"

#include <array>

namespace engine {

class Clock;
class Files;
class Speaker;

struct PlayOptions {
    int channel = 0; ///< 0 takes the first free channel that is not reserved, at full volume.
    int loops = 0;   ///< Repeats after the first time, or kForever.
    Millis fadeIn{};
};

struct SoundEnd {
    SoundRef sound;
    int channel = 0;
    bool completed = false; ///< False when it was stopped or faded out.
};

/// Plays sounds on channels numbered from 1. What a channel is doing, and when its sound ends, follows the engine's
/// clock alone; the sound device only echoes it, so the app behaves the same without one. A channel number that does
/// not exist, such as the 0 of a failed `play`, counts as an idle channel.
class Audio {
public:
    static constexpr int kChannels = 32;

    using OnComplete = std::function<void(const SoundEnd&)>;

    Audio(Clock& clock, Files& files, bool useDevice);
    ~Audio();

    /// Null, and logged, for a file that is missing or damaged. A sound is freed when nobody holds or plays it.
    SoundRef load(const FileRef& file);

    /// Gives the channel, or 0 when the sound is null, the named channel is busy or none is free.
    int play(SoundRef sound, PlayOptions options = {});
    int play(const FileRef& file, PlayOptions options = {}) { return play(load(file), options); }

    /// `onComplete` runs once, in a later step than the call that ended the sound; never when nothing was started.
    int play(SoundRef sound, PlayOptions options, Owner& owner, OnComplete onComplete);

    void stop(int channel);
    void stopAll();
    void pause(int channel);
    void resume(int channel);

    /// Lowers the sound to silence and stops it. The channel's volume stays as it is.
    void fadeOut(int channel, Millis time);

    /// From 0 to 1. It belongs to the channel and outlasts the sound.
    void setVolume(int channel, float volume);
    float volume(int channel) const;

    /// Keeps the first `count` channels for those who name them.
    void reserve(int count);

    bool isBusy(int channel) const { return playbackOn(channel) != nullptr; }
    bool isPlaying(int channel) const { return isBusy(channel) && !isPaused(channel); }
    bool isPaused(int channel) const;

    /// Holds the device silent while the engine's clock stands still. Channels are not affected.
    void setSuspended(bool suspended);

    /// Once a step: ends the sounds whose time is up, reports completions and brings the device up to date.
    void advance();

    Signal<const FileRef&, int> onPlay;

private:
    struct Playback;

    struct Channel {
        std::shared_ptr<Playback> playback;
        float volume = 1;
    };

    Playback* playbackOn(int channel) const;
    int claimFreeChannel();
    void end(int channel, bool completed);
    void updateSpeaker();

    Clock& clock_;
    Files& files_;
    std::unique_ptr<Speaker> speaker_;
    WeakCache<FileRef, const Sound> loaded_;
    std::array<Channel, kChannels> channels_;
    std::vector<std::shared_ptr<Playback>> ended_;
    int reserved_ = 0;
    std::uint64_t playCount_ = 0;
};

} // namespace engine
