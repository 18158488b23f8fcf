/*
 * Brings a sound to the mixer's rate. `read` moves a phase along, `slideWindow` takes in a frame
 * for each whole step, and `decodeBlock` refills the block and starts the repeats. Since repeats
 * happen below the window, the curve runs on from the last frame into the first.
 */
#include "engine/audio/stream.hpp"

namespace engine {
namespace {

/// How many frames it takes for one to slide from the end of the window to where it is heard.
constexpr int kLookAhead = 3;
constexpr float kFullScale = 32768;

/// The Catmull-Rom curve through four samples, between the middle two.
float interpolate(float a, float b, float c, float d, float t) {
    // Gives exactly `b` at 0 and `c` at 1, so equal rates leave the samples as they are.
    return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

} // namespace

// The phase starts three frames ahead, so the first `read` slides the first frame into the second
// place, where it is heard at `t` = 0.
Stream::Stream(SoundRef sound, int loops, int rate)
    : sound_(std::move(sound)), decoder_(Decoder::open(sound_->bytes)), loopsLeft_(loops), rate_(rate),
      format_(decoder_ ? decoder_->format() : SampleFormat{}), phase_(kLookAhead * rate) {}

std::size_t Stream::read(std::span<float> samples) {
    std::size_t count = 0;
    // A sound at 22050 played at 44100 gives `t` = 0, then 0.5, then slides by a frame.
    for (; count + 1 < samples.size(); phase_ += format_.rate) {
        for (; phase_ >= rate_; phase_ -= rate_) slideWindow();
        if (framesPastEnd_ >= kLookAhead) break;
        const float t = static_cast<float>(phase_) / static_cast<float>(rate_);
        const auto& [a, b, c, d] = window_;
        for (const int side : {0, 1}) samples[count++] = interpolate(a[side], b[side], c[side], d[side], t);
    }
    return count;
}

void Stream::slideWindow() {
    Frame next{};
    if (!unread_.empty() || decodeBlock()) {
        // In mono both indices are 0, and the sample goes to both sides.
        next = {static_cast<float>(unread_[0]) / kFullScale,
                static_cast<float>(unread_[format_.channels - 1]) / kFullScale};
        unread_ = unread_.subspan(format_.channels);
    } else {
        ++framesPastEnd_;
    }
    window_ = {window_[1], window_[2], window_[3], next};
}

bool Stream::decodeBlock() {
    if (!decoder_) return false;
    std::size_t count = decoder_->read(block_);
    // A negative count is never used up and repeats for ever.
    if (count == 0 && loopsLeft_ != 0) {
        if (loopsLeft_ > 0) --loopsLeft_;
        decoder_->rewind();
        count = decoder_->read(block_);
    }
    unread_ = std::span(block_).first(count - count % format_.channels);
    // If even the read after a rewind is empty, the decoder goes, which ends an endless loop too.
    if (unread_.empty()) decoder_.reset();
    return !unread_.empty();
}

} // namespace engine
