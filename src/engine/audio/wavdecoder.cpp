/*
 * Reads samples directly out of the file's bytes, without a copy. `openWav` looks up the format
 * and the data with `chunk` and refuses what it cannot play before it makes a `WavDecoder`, which
 * divides by the channel count and relies on it being 1 or 2.
 */
#include "engine/audio/decoder.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kFileHeader = 12;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kFormatChunk = 16;
constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kMinRate = 4000;
constexpr std::uint32_t kMaxRate = 192000;

// Goes from the last byte to the first: 44 AC in hex becomes AC44, which is 44100. The caller
// makes sure that the bytes are there.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    while (count-- > 0) value = value << 8U | static_cast<unsigned char>(bytes[at + count]);
    return value;
}

/// The body of the chunk; empty when the file lacks it or ends inside it.
std::string_view chunk(std::string_view file, std::string_view name) {
    for (std::size_t at = kFileHeader; at + kChunkHeader <= file.size();) {
        const std::size_t size = littleEndian(file, at + 4, 4);
        // The loop's condition keeps this subtraction from wrapping. A data chunk cut short thus
        // comes out empty, and `measure` gives 0.
        if (size > file.size() - at - kChunkHeader) break;
        if (file.substr(at, 4) == name) return file.substr(at + kChunkHeader, size);
        // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1.
        at += kChunkHeader + size + size % 2;
    }
    return {};
}

class WavDecoder : public Decoder {
public:
    // Drops an incomplete frame at the end: 11 bytes of stereo hold 5 samples, of which 4 count.
    WavDecoder(SampleFormat format, std::string_view data)
        : format_(format), data_(data), total_(data.size() / 2 / format.channels * format.channels) {}

    SampleFormat format() const override { return format_; }
    std::int64_t measure() override { return static_cast<std::int64_t>(total_) / format_.channels; }
    void rewind() override { next_ = 0; }

    std::size_t read(std::span<std::int16_t> samples) override {
        const std::size_t count = std::min(samples.size(), total_ - next_);
        for (auto& sample : samples.first(count))
            sample = static_cast<std::int16_t>(littleEndian(data_, 2 * next_++, 2));
        return count;
    }

private:
    SampleFormat format_;
    std::string_view data_;
    std::size_t total_;
    std::size_t next_ = 0;
};

} // namespace

std::unique_ptr<Decoder> openWav(std::string_view bytes) {
    const std::string_view header = chunk(bytes, "fmt ");
    // The last field read below ends at byte 16.
    if (header.size() < kFormatChunk) return nullptr;
    const std::uint32_t encoding = littleEndian(header, 0, 2);
    const std::uint32_t channels = littleEndian(header, 2, 2);
    const std::uint32_t rate = littleEndian(header, 4, 4);
    const std::uint32_t bits = littleEndian(header, 14, 2);
    // The limits on the rate also keep it above 0 for later divisions and within an `int`.
    if (encoding != kPcm || bits != 16 || channels < 1 || channels > 2 || rate < kMinRate || rate > kMaxRate) {
        return nullptr;
    }
    const SampleFormat format{static_cast<int>(rate), static_cast<int>(channels)};
    return std::make_unique<WavDecoder>(format, chunk(bytes, "data"));
}

} // namespace engine
