/*
 * Plays generated tones through a mixer and checks the samples that come out. A test hands follow
 * the list of voices that should sound now, then pulls blocks of 10 ms out of mix by way of
 * listen. The mixer keeps its place between calls, so each listen goes on where the last one
 * ended.
 */
#include "engine/audio/mixer.hpp"
#include "engine/audio/tones.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kBlockFrames = kRate / 100;

struct Mixing : testing::Test {
    static VoiceState voiceOf(std::string bytes, int loops = 0) {
        return {.id = 1, .sound = std::make_shared<Sound>(Sound{.bytes = std::move(bytes)}), .loops = loops};
    }

    /// The left channel of what is heard next.
    std::vector<float> listen(Millis time) {
        std::vector<float> heard;
        std::vector<float> block(std::size_t{kBlockFrames} * Mixer::kChannels);
        for (; time > 0ms; time -= 10ms) {
            mixer.mix(block);
            for (std::size_t i = 0; i < block.size(); i += Mixer::kChannels) heard.push_back(block[i]);
        }
        return heard;
    }

    // The time must be above zero, as the greatest of no samples is undefined.
    float peak(Millis time) { return std::ranges::max(listen(time)); }

    Mixer mixer{kRate};
};

TEST_F(Mixing, SoundsOfAnyRateLoopWithoutAGapAndThenFallSilent) {
    // 500 ms hold 220 whole waves of 440 Hz, so a first play and two loops join into one unbroken
    // tone of 1500 ms.
    for (const std::string& file :
         {mp3Tone(500ms), mp3Tone(500ms, 22050), wavTone(500ms, 16000), wavTone(500ms, 48000)}) {
        VoiceState voice = voiceOf(file, 2);
        voice.id = file.size();
        mixer.follow({{voice}});
        const std::vector<float> heard = listen(1500ms);
        float worst = 0;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            worst = std::max(worst, std::abs(heard[i] - toneAt(static_cast<double>(i) / kRate)));
        }
        EXPECT_LT(worst, 0.05F) << file.size();
        EXPECT_EQ(peak(100ms), 0);
    }
}

TEST_F(Mixing, FollowsGainPauseAndStop) {
    VoiceState voice = voiceOf(wavTone(200ms));
    voice.paused = true;
    mixer.follow({{voice}});
    EXPECT_EQ(peak(500ms), 0);

    voice.paused = false;
    voice.gain = 0.5F;
    mixer.follow({{voice}});
    EXPECT_NEAR(peak(100ms), 0.25F, 0.01F);

    mixer.follow({});
    // The block in which the stop takes effect is let pass before silence is asked for.
    listen(10ms);
    EXPECT_EQ(peak(100ms), 0);
}

TEST_F(Mixing, ASoundThatEndedByTheEnginesClockRingsOutAndIsThenFreed) {
    VoiceState voice = voiceOf(wavTone(200ms));
    mixer.follow({{voice}});
    listen(150ms);
    mixer.ringOut(voice.id);
    mixer.follow({});
    // This brings the sound to 180 ms of its 200, so its last 20 ms fall into the peak below.
    listen(30ms);
    EXPECT_NEAR(peak(50ms), 0.5F, 0.01F);
    mixer.follow({});
    // The mixer has let go of its share, and the test's own voice is the one owner left.
    EXPECT_EQ(voice.sound.use_count(), 1);
}

} // namespace
} // namespace engine
