/*
 * Keeps one voice for each playing and adds them up block by block. `follow` only marks a voice as
 * stopped, `mix` then glides it down to silence, and a later `follow` erases it. Nothing here
 * takes a lock, so the caller must keep `follow`, `ringOut` and `mix` from overlapping.
 */
#include "engine/audio/mixer.hpp"

#include "engine/audio/stream.hpp"

#include <algorithm>

namespace engine {

class Mixer::Voice {
public:
    Voice(const VoiceState& initial, int rate)
        : state(initial), stream_(initial.sound, initial.loops, rate), gain_(initial.paused ? 0 : initial.gain) {}

    /// Glides to the wanted gain across the block, since a jump would click.
    void addTo(std::span<float> out, std::span<float> scratch) {
        const float wanted = state.paused || stopped ? 0 : state.gain;
        // Once silent, the stream is no longer read and so keeps its place for the resume. The
        // block that glides down to 0 is still read.
        if ((state.paused || stopped) && gain_ == 0) return;
        const std::size_t count = stream_.read(scratch);
        // From 1 to 0 over 8 samples the slope is -0.125, and the factors run 1, 0.875 and so on
        // to 0.125.
        const float slope = (wanted - gain_) / static_cast<float>(out.size());
        for (std::size_t i = 0; i < count; ++i) out[i] += scratch[i] * (gain_ + slope * static_cast<float>(i));
        gain_ = wanted;
        // A short block means that the stream has come to its end.
        drained_ = count < out.size();
    }

    bool over() const { return (stopped && gain_ == 0) || (ringing && drained_); }

    VoiceState state;
    bool ringing = false;
    bool stopped = false;

private:
    Stream stream_;
    float gain_;
    bool drained_ = false;
};

Mixer::Mixer(int rate) : rate_(rate) {}

Mixer::~Mixer() = default;

Mixer::Voice* Mixer::find(std::uint64_t id) const {
    const auto found = std::ranges::find(voices_, id, [](const auto& voice) { return voice->state.id; });
    return found == voices_.end() ? nullptr : found->get();
}

void Mixer::follow(std::span<const VoiceState> states) {
    std::erase_if(voices_, [](const auto& voice) { return voice->over(); });
    // Takes all but the ringing voices as stopped, until the list below proves otherwise.
    for (const auto& voice : voices_) voice->stopped = !voice->ringing;
    for (const VoiceState& state : states) {
        if (Voice* voice = find(state.id)) {
            voice->state = state;
            voice->stopped = false;
        } else {
            voices_.push_back(std::make_unique<Voice>(state, rate_));
        }
    }
}

void Mixer::ringOut(std::uint64_t id) {
    // A paused voice reads nothing and would never drain, so it is left for `follow` to stop.
    if (Voice* voice = find(id)) voice->ringing = !voice->state.paused;
}

void Mixer::mix(std::span<float> out) {
    std::ranges::fill(out, 0.0F);
    scratch_.resize(out.size());
    for (const auto& voice : voices_) voice->addTo(out, scratch_);
    for (float& sample : out) sample = std::clamp(sample, -1.0F, 1.0F);
}

} // namespace engine
