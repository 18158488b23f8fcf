/*
 * Plays one looping track at a time and alternates between two channels, so that the old track can
 * fade out while the new one fades in.
 */
#pragma once

#include "core/app.hpp"

namespace pimbella::map {

/// The map's music, which cross-fades between two channels of its own.
class MapMusic {
public:
    explicit MapMusic(App& app) : audio(app.engine.audio), config(app.gConfig) {}

    SoundRef load(const std::string& name) const { return audio.load("resource/common/sound/music/" + name + ".mp3"); }

    void playMusic(SoundRef music) {
        // With music switched off nothing changes, not even `channel`.
        if (!config.getMusicOn()) return;
        // Before the first track the second channel counts as the previous one, so tracks go to
        // 31, 32, 31 and so on.
        const int previous = channel.value_or(kSecondChannel);
        audio.fadeOut(previous, kFadeTime);
        channel = previous == kSecondChannel ? kFirstChannel : kSecondChannel;
        // This channel may still be fading out the track before last, so it is stopped and its
        // volume restored first.
        audio.stop(*channel);
        audio.setVolume(*channel, 1);
        audio.play(std::move(music), {.channel = *channel, .loops = kForever, .fadeIn = kFadeTime});
    }

    void stopMusic() const {
        if (channel) audio.fadeOut(*channel, kFadeTime);
    }

private:
    static constexpr int kFirstChannel = 31;
    static constexpr int kSecondChannel = 32;
    static constexpr Millis kFadeTime = 400ms;

    Audio& audio;
    const Config& config;
    std::optional<int> channel;
};

} // namespace pimbella::map
