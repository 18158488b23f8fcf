#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace engine {

struct SampleFormat {
    int rate = 0;
    int channels = 0;
};

/// Turns the bytes of a sound file into interleaved 16-bit samples. The bytes must outlive it.
class Decoder {
public:
    /// Reads MP3 and 16-bit PCM WAV, mono or stereo; null for anything else.
    static std::unique_ptr<Decoder> open(std::string_view bytes);

    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    virtual ~Decoder() = default;

    virtual SampleFormat format() const = 0;

    /// The samples per channel, found without decoding; 0 when the file is shorter than it says.
    virtual std::int64_t measure() = 0;

    /// Fills the front of `samples` and tells how many it wrote; 0 at the end.
    virtual std::size_t read(std::span<std::int16_t> samples) = 0;

    virtual void rewind() = 0;
};

std::unique_ptr<Decoder> openMp3(std::string_view bytes);
std::unique_ptr<Decoder> openWav(std::string_view bytes);

inline std::unique_ptr<Decoder> Decoder::open(std::string_view bytes) {
    return bytes.starts_with("RIFF") ? openWav(bytes) : openMp3(bytes);
}

} // namespace engine
