/*
 * Lets mpg123 read an MP3 straight from memory, through `fetch` and `seek`, and gives out its
 * samples as 16-bit values. `start` has to succeed before the other methods are of use, and
 * `openMp3` hands out no decoder for which it failed.
 */
#include "engine/audio/decoder.hpp"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

/// Leaves out the encoder's padding at both ends, so that a loop has no gap.
class Mp3Decoder : public Decoder {
public:
    explicit Mp3Decoder(std::string_view bytes) : bytes_(bytes) {}

    bool start() {
        mpg123_handle* mp3 = handle_.get();
        if (!mp3) return false;
        // Without resync, mpg123 gives up on bytes that are not MP3 instead of searching on for
        // something that looks like a frame.
        mpg123_param(mp3, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_NO_RESYNC | MPG123_SKIP_ID3V2, 0);
        // Clears the list of output formats first, so that 16-bit is the only one left, as `read`
        // needs. The rate of 0 stands for all rates.
        mpg123_format_none(mp3);
        mpg123_format2(mp3, 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
        mpg123_replace_reader_handle(mp3, fetch, seek, nullptr);
        long rate = 0;
        // mpg123 keeps `this` for its callbacks, so the decoder must stay at its address.
        if (mpg123_open_handle(mp3, this) != MPG123_OK) return false;
        if (mpg123_getformat(mp3, &rate, &format_.channels, nullptr) != MPG123_OK) return false;
        format_.rate = static_cast<int>(rate);
        return true;
    }

    SampleFormat format() const override { return format_; }

    std::int64_t measure() override {
        // Only a file with the encoder's tag says how long it is; for any other the first figure is a guess.
        long encoderDelay = -1;
        mpg123_getstate(handle_.get(), MPG123_ENC_DELAY, &encoderDelay, nullptr);
        const off_t promised = encoderDelay >= 0 ? mpg123_length(handle_.get()) : 0;
        if (mpg123_scan(handle_.get()) != MPG123_OK) return 0;
        const off_t found = mpg123_length(handle_.get());
        // If the tag promises 100000 samples and the scan finds 60000, the file was cut short and
        // the result is 0. Without a tag, `promised` is 0 and what was found counts.
        return found >= promised ? found : 0;
    }

    std::size_t read(std::span<std::int16_t> samples) override {
        std::size_t bytes = 0;
        // The byte count alone decides, since the last samples can come with a status other than
        // OK.
        mpg123_read(handle_.get(), samples.data(), samples.size_bytes(), &bytes);
        return bytes / sizeof(std::int16_t);
    }

    void rewind() override { mpg123_seek(handle_.get(), 0, SEEK_SET); }

private:
    static ssize_t fetch(void* decoder, void* into, std::size_t count) {
        auto& self = *static_cast<Mp3Decoder*>(decoder);
        // `copy` throws for a position beyond the end, which `seek` rules out by its limit. At the
        // very end it copies 0 bytes, and mpg123 takes that as the end of the file.
        const auto copied = static_cast<ssize_t>(self.bytes_.copy(static_cast<char*>(into), count, self.position_));
        self.position_ += copied;
        return copied;
    }

    static off_t seek(void* decoder, off_t offset, int whence) {
        auto& self = *static_cast<Mp3Decoder*>(decoder);
        const auto size = static_cast<off_t>(self.bytes_.size());
        const off_t target = offset + (whence == SEEK_END ? size : whence == SEEK_CUR ? self.position_ : 0);
        // In a file of 1000 bytes, -128 from the end leads to 872. A target before the start fails
        // and leaves the position alone.
        return target < 0 ? -1 : self.position_ = std::min(target, size);
    }

    std::string_view bytes_;
    off_t position_ = 0;
    SampleFormat format_;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle_{mpg123_new(nullptr, nullptr), mpg123_delete};
};

} // namespace

std::unique_ptr<Decoder> openMp3(std::string_view bytes) {
    auto decoder = std::make_unique<Mp3Decoder>(bytes);
    return decoder->start() ? std::move(decoder) : nullptr;
}

} // namespace engine
