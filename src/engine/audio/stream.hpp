#pragma once

#include "engine/audio/decoder.hpp"
#include "engine/audio/sound.hpp"

#include <array>

namespace engine {

/// A sound with its repeats as one unbroken run of stereo samples at the mixer's rate.
class Stream {
public:
    Stream(SoundRef sound, int loops, int rate);

    /// Fills the front of `samples` with left and right in turn and tells how many it wrote; fewer at the end.
    std::size_t read(std::span<float> samples);

private:
    using Frame = std::array<float, 2>;

    static constexpr std::size_t kBlockSamples = 2048;

    void slideWindow();
    bool decodeBlock();

    SoundRef sound_;
    std::unique_ptr<Decoder> decoder_;
    int loopsLeft_;
    int rate_;
    SampleFormat format_;

    std::array<std::int16_t, kBlockSamples> block_{};
    std::span<const std::int16_t> unread_;

    std::array<Frame, 4> window_{}; ///< The next sample lies between the two middle frames,
    int phase_ = 0;                 ///< this many `rate_`ths of the way.
    int framesPastEnd_ = 0;
};

} // namespace engine
