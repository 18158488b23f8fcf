#pragma once

#include "engine/audio/sound.hpp"

#include <span>
#include <vector>

namespace engine {

/// One playing of a sound, as it should be heard now.
struct VoiceState {
    std::uint64_t id = 0; ///< Tells this playing from every other.
    SoundRef sound;
    int loops = 0;
    float gain = 1;
    bool paused = false;
};

/// Adds the voices up into stereo samples, decoding and resampling each as it goes. It decides nothing: it follows
/// the states that it is given.
class Mixer {
public:
    static constexpr int kChannels = 2;

    explicit Mixer(int rate);
    ~Mixer();

    /// Starts the voices that are new, adjusts those that go on and ends those that are no longer listed.
    void follow(std::span<const VoiceState> states);

    /// Lets a voice play on to its own end though it is no longer listed. The clock of the device is not the
    /// engine's, and the last syllable of a prompt must not be cut.
    void ringOut(std::uint64_t id);

    /// Writes the next interleaved samples, from -1 to 1.
    void mix(std::span<float> out);

private:
    class Voice;

    Voice* find(std::uint64_t id) const;

    int rate_;
    std::vector<std::unique_ptr<Voice>> voices_;
    std::vector<float> scratch_;
};

} // namespace engine
