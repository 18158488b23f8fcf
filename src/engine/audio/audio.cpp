/*
 * Runs every channel by counting time on the engine's clock. `play` puts a `Playback` into a
 * channel, and access through `playbackOn` first adds the time gone by since the last look. A
 * sound that is over, whether by `stop` or in `advance`, moves from its channel to `ended_`, and
 * `advance` calls the callbacks from there. `advance` then hands the speaker a list of what is
 * still on the channels.
 */
#include "engine/audio/audio.hpp"

#include "engine/audio/decoder.hpp"
#include "engine/audio/speaker.hpp"
#include "engine/base/log.hpp"
#include "engine/storage/files.hpp"
#include "engine/time/clock.hpp"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// Channels count from 1 and the array from 0, so this test comes before any index of `channel -
// 1`.
bool exists(int channel) {
    return channel >= 1 && channel <= Audio::kChannels;
}

std::optional<Duration> durationOf(std::string_view bytes) {
    const auto decoder = Decoder::open(bytes);
    const std::int64_t samples = decoder ? decoder->measure() : 0;
    if (samples <= 0) return std::nullopt;
    // Multiplying before dividing keeps the part of a second: 66150 samples at 44100 a second give
    // 1.5 s.
    return Duration{1s} * samples / decoder->format().rate;
}

/// A straight change of level over a stretch of a sound's playing time.
struct Fade {
    Duration start{};
    Duration length{};
    float from = 0;
    float to = 1;

    bool overAt(Duration time) const { return time >= start + length; }

    // A fade from 0.8 to 0 that starts at 2 s and takes 1 s gives 0.6 at 2.25 s. The test for the
    // end comes first, so a fade of no length never gets to the division.
    float levelAt(Duration time) const {
        if (overAt(time)) return to;
        return from + (to - from) * static_cast<float>((time - start).count()) / static_cast<float>(length.count());
    }
};

} // namespace

/// One playing of a sound. As a registration it stands for the completion callback alone: the sound plays on when
/// the callback's owner goes.
struct Audio::Playback : Registration {
    std::uint64_t id = 0;
    SoundEnd end;
    int loops = 0;
    Fade fade;
    bool paused = false;
    // Time heard so far, repeats included and pauses left out. Fades are measured on it too, so a
    // paused sound does not fade.
    Duration played{};
    // The clock time up to which `played` is right.
    Duration countedUntil{};
    OnComplete onComplete;

    // A sound of 1.5 s with 2 loops is over at 4.5 s; a negative count never plays out. The sum is
    // made in 64 bits, so the largest `int` can still take the extra one.
    bool playedOut() const { return loops >= 0 && played >= end.sound->duration * (loops + std::int64_t{1}); }
    // A fade-in ends at 1, so only a fade down to 0 ends the sound.
    bool fadedOut() const { return fade.to == 0 && fade.overAt(played); }

    // `countedUntil` moves on during a pause as well; otherwise the whole pause would be added to
    // `played` after `resume`.
    void catchUp(Duration now) {
        if (!paused) played += now - countedUntil;
        countedUntil = now;
    }
};

Audio::Audio(Clock& clock, Files& files, bool useDevice)
    : clock_(clock), files_(files), speaker_(useDevice ? Speaker::open(files.log()) : nullptr) {}

Audio::~Audio() = default;

SoundRef Audio::load(const FileRef& file) {
    if (SoundRef shared = loaded_.find(file)) return shared;
    auto bytes = files_.load(file);
    if (!bytes) return nullptr;
    const auto duration = durationOf(*bytes);
    if (!duration) {
        files_.log().missing(file.name, "not a whole MP3 or WAV sound");
        return nullptr;
    }
    auto sound = std::make_shared<const Sound>(Sound{file, std::move(*bytes), *duration});
    loaded_.keep(file, sound);
    return sound;
}

// A failed `claimFreeChannel` gives 0, which `exists` then turns away like any other bad number. A
// channel that the caller names keeps its volume.
int Audio::play(SoundRef sound, PlayOptions options) {
    if (!sound) return 0;
    const int channel = options.channel == 0 ? claimFreeChannel() : options.channel;
    if (!exists(channel) || isBusy(channel)) return 0;
    // The id is new for each playing, so the mixer can tell it from an earlier one on the same
    // channel. `countedUntil` has to start at now, or the first look would count the clock's whole
    // past as played.
    channels_[channel - 1].playback = std::make_shared<Playback>(Playback{.id = ++playCount_,
                                                                          .end = {sound, channel},
                                                                          .loops = options.loops,
                                                                          .fade = {.length = options.fadeIn},
                                                                          .countedUntil = clock_.now()});
    onPlay.emit(sound->file, channel);
    return channel;
}

int Audio::play(SoundRef sound, PlayOptions options, Owner& owner, OnComplete onComplete) {
    const int channel = play(std::move(sound), options);
    // Nothing is found when `play` gave 0, and then the callback is dropped and the owner gets no
    // registration.
    if (Playback* playback = playbackOn(channel)) {
        playback->onComplete = std::move(onComplete);
        owner.own(channels_[channel - 1].playback);
    }
    return channel;
}

void Audio::stop(int channel) {
    if (isBusy(channel)) end(channel, false);
}

void Audio::stopAll() {
    for (int channel = 1; channel <= kChannels; ++channel) stop(channel);
}

void Audio::pause(int channel) {
    if (Playback* playback = playbackOn(channel)) playback->paused = true;
}

void Audio::resume(int channel) {
    if (Playback* playback = playbackOn(channel)) playback->paused = false;
}

void Audio::fadeOut(int channel, Millis time) {
    if (Playback* playback = playbackOn(channel)) {
        // Starts from the present level, so a fade-out in the middle of a fade-in goes from 0.5 to
        // 0 without a jump. A time of 0 is over at once, and the next `advance` ends the sound.
        playback->fade = {playback->played, time, playback->fade.levelAt(playback->played), 0};
    }
}

void Audio::setVolume(int channel, float volume) {
    // NaN fails the comparison and becomes 0, as negative values do.
    if (exists(channel)) channels_[channel - 1].volume = volume > 0 ? std::min(volume, 1.0F) : 0;
}

float Audio::volume(int channel) const {
    return exists(channel) ? channels_[channel - 1].volume : 0;
}

// Affects later claims only; a sound already on a reserved channel plays on. With all 32 reserved,
// `play` without a channel gives 0.
void Audio::reserve(int count) {
    reserved_ = std::clamp(count, 0, kChannels);
}

bool Audio::isPaused(int channel) const {
    return isBusy(channel) && playbackOn(channel)->paused;
}

void Audio::setSuspended(bool suspended) {
    if (speaker_) speaker_->setPaused(suspended);
}

void Audio::advance() {
    for (int channel = 1; channel <= kChannels; ++channel) {
        if (!isBusy(channel)) continue;
        const Playback& playback = *playbackOn(channel);
        // A sound that reaches its end just as its fade does counts as completed.
        if (playback.playedOut() || playback.fadedOut()) end(channel, playback.playedOut());
    }
    // The list is emptied before the callbacks run, so one that stops another sound adds to a
    // fresh list, reported by the next `advance`. The channels are already free here, and a
    // callback can start the next sound on the same one.
    for (const auto& playback : std::exchange(ended_, {})) {
        if (std::exchange(playback->active, false) && playback->onComplete) playback->onComplete(playback->end);
    }
    // Comes after the callbacks, so that a sound they start reaches the device in this step.
    if (speaker_) updateSpeaker();
}

/// Counts the time played up to now, so that whatever the caller changes holds from this moment.
Audio::Playback* Audio::playbackOn(int channel) const {
    Playback* playback = exists(channel) ? channels_[channel - 1].playback.get() : nullptr;
    if (playback) playback->catchUp(clock_.now());
    return playback;
}

int Audio::claimFreeChannel() {
    for (int channel = reserved_ + 1; channel <= kChannels; ++channel) {
        if (isBusy(channel)) continue;
        // The volume outlasts the sound before, so it is put back to full here.
        setVolume(channel, 1);
        return channel;
    }
    return 0;
}

// The channel must be busy. Moving the pointer out is what makes it idle.
void Audio::end(int channel, bool completed) {
    Playback& playback = *ended_.emplace_back(std::move(channels_[channel - 1].playback));
    playback.end.completed = completed;
    // Must come before the next `follow`, which stops voices that are neither listed nor ringing.
    // A stopped or faded sound is not marked, and so falls silent there.
    if (completed && speaker_) speaker_->ringOut(playback.id);
}

void Audio::updateSpeaker() {
    std::vector<VoiceState> voices;
    for (const auto& [playback, volume] : channels_) {
        if (!playback) continue;
        // Paused sounds are listed as well, so that their voices keep their place. A volume of 0.5
        // halfway through a fade-in gives a gain of 0.25.
        const float gain = volume * playback->fade.levelAt(playback->played);
        voices.push_back({playback->id, playback->end.sound, playback->loops, gain, playback->paused});
    }
    speaker_->follow(voices);
}

} // namespace engine
