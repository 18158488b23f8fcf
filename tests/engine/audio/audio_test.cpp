/*
 * Plays sounds on a clock that the tests step by hand, so ends fall on exact step numbers. run()
 * advances the clock and then the audio, and playNoted() records the channel, the way of ending
 * and the step. A second has 30 steps, so the one-second sound started at step 0 ends at step 30.
 */
#include "engine/audio/audio.hpp"
#include "engine/audio/tones.hpp"
#include "engine/base/random.hpp"
#include "engine/storage/sandbox.hpp"
#include "engine/time/clock.hpp"

#include <gmock/gmock.h>

#include <optional>

namespace engine {
namespace {

using testing::ElementsAre;

struct Sounds : testing::Test, Sandbox {
    Sounds() {
        addResource("second.wav", wavTone(1000ms));
        second = audio.load("second.wav");
    }

    void run(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before advancing, so an end reported inside a step carries that step's
            // number.
            ++steps;
            clock.advance();
            audio.advance();
        }
    }

    int playNoted(PlayOptions options) {
        return audio.play(second, options, owner, [this](const SoundEnd& end) {
            ends.push_back(fmt::format("{} {} at {}", end.channel, end.completed ? "completed" : "stopped", steps));
        });
    }

    Clock clock;
    Audio audio{clock, files, false};
    SoundRef second;
    int steps = 0;
    std::vector<std::string> ends;
};

TEST_F(Sounds, EndByTheEnginesClockThroughLoopsPausesAndFades) {
    playNoted({.channel = 1});
    playNoted({.channel = 2, .loops = 2});
    playNoted({.channel = 3});
    playNoted({.channel = 4, .loops = kForever, .fadeIn = 400ms});
    playNoted({.channel = 5, .loops = kForever});
    run(10);
    audio.pause(3);
    audio.fadeOut(4, 400ms);
    run(40);
    EXPECT_TRUE(audio.isBusy(3) && !audio.isPlaying(3));
    audio.resume(3);
    run(200);
    // Channel 4 fades out from step 10 for 12 steps. Channel 3 is held for 40 steps, so it ends at
    // 30 + 40. Two loops are repeats after the first playing, so channel 2 ends at 3 × 30.
    EXPECT_THAT(ends, ElementsAre("4 stopped at 22", "1 completed at 30", "3 completed at 70", "2 completed at 90"));
    EXPECT_TRUE(audio.isPlaying(5));
    // The fades leave the channel's own volume as it was.
    EXPECT_EQ(audio.volume(4), 1);
}

TEST_F(Sounds, AnEarlyStopFreesTheChannelAtOnceAndIsReportedInTheNextStep) {
    playNoted({.channel = 3});
    EXPECT_EQ(playNoted({.channel = 3}), 0);
    audio.stop(3);
    EXPECT_EQ(playNoted({.channel = 3}), 3);
    EXPECT_TRUE(ends.empty());
    run(30);
    EXPECT_THAT(ends, ElementsAre("3 stopped at 1", "3 completed at 30"));
}

TEST_F(Sounds, FreeSoundsAvoidReservedChannelsAndNeverInheritALowVolume) {
    audio.reserve(30);
    audio.setVolume(31, 0);
    EXPECT_EQ(audio.play(second), 31);
    EXPECT_EQ(audio.volume(31), 1);
    EXPECT_EQ(audio.play("second.wav"), 32);
    // Channels end at 32 and the first 30 are reserved, so a third free sound finds no room.
    EXPECT_EQ(audio.play(second), 0);
    EXPECT_EQ(audio.play(second, {.channel = 33}), 0);
    EXPECT_EQ(audio.play(SoundRef{}, {.channel = 1}), 0);
    // 0 is what a refused play returns, so stopping it must touch no channel.
    audio.stop(0);
    EXPECT_TRUE(audio.isPlaying(31));
}

TEST_F(Sounds, ACompletionMayStartSoundsAndDestroyOwners) {
    std::optional<Owner> screen(std::in_place);
    // Both sounds end in step 30. The first completion destroys the shared owner, so the second
    // must not be reported, and starts a sound on the same channel that ends 30 steps later.
    audio.play(second, {.channel = 1}, *screen, [&](const SoundEnd&) {
        screen.reset();
        playNoted({.channel = 1});
    });
    audio.play(second, {.channel = 2}, *screen, [](const SoundEnd&) { FAIL() << "its owner is gone"; });
    run(60);
    EXPECT_THAT(ends, ElementsAre("1 completed at 60"));
}

TEST_F(Sounds, AreSharedAndLiveWhileHeldOrPlaying) {
    EXPECT_EQ(audio.load("second.wav"), second);
    const std::weak_ptr<const Sound> watched = second;
    // Gives up the test's own hold; from here the playing alone keeps the sound alive until step
    // 30.
    audio.play(std::move(second));
    run(29);
    EXPECT_FALSE(watched.expired());
    run(1);
    EXPECT_TRUE(watched.expired());
}

TEST_F(Sounds, AnMp3LastsExactlyAsLongAsWhatWasEncoded) {
    // MP3 frames hold 1152 samples, or 576 at the two lower rates, and 700 ms fills no whole
    // number of them, so the encoder's delay and padding must be left out.
    for (const int rate : {16000, 22050, 44100}) {
        addResource("tone.mp3", mp3Tone(700ms, rate));
        const SoundRef tone = audio.load("tone.mp3");
        ASSERT_TRUE(tone) << rate;
        EXPECT_EQ(tone->duration, 700ms) << rate;
    }
}

TEST_F(Sounds, DamagedFilesAreReportedByName) {
    const std::string mp3 = mp3Tone(1000ms);
    const std::string wav = wavTone(100ms);
    Random random(1);
    std::string noise;
    while (noise.size() < 50'000) noise += static_cast<char>(random.next());

    // A file cut short is refused even if its beginning could be decoded, and so is a well-formed
    // one that lasts 0 ms.
    for (const std::string& bytes : {std::string(), noise, "RIFF" + noise, mp3.substr(0, mp3.size() / 2),
                                     mp3.substr(0, 100), wav.substr(0, 1000), wav.substr(0, 30), wavTone(0ms)}) {
        addResource("bad", bytes);
        missing.clear();
        EXPECT_FALSE(audio.load("bad")) << bytes.size();
        EXPECT_THAT(missing, ElementsAre("bad"));
    }
}

} // namespace
} // namespace engine
