/*
 * Checks which sounds the manager lets start, interrupt others or finish, using three preloaded
 * sounds of half a second. Starts are read from the driver's log, and ends from the manager's
 * signal, which tells whether a sound ran to its end.
 */
#include "core/smallapp.hpp"

namespace pimbella {
namespace {

using testing::ElementsAre;

struct Sounds : SmallApp {
    Sounds() {
        blankScreen();
        for (const std::string id : {"a", "b", "c"}) {
            addSound(id + ".mp3");
            sounds.preload(id, id + ".mp3", id == "a" ? Permanent::Yes : Permanent::No);
        }
        sounds.onAudioComplete.connect(owner, [this](const SoundEnd& end) { ends.push_back(end.completed); });
    }

    // Takes the log, so each call covers what started since the one before. A file in a folder
    // shows as the folder's first letter: speech/en/d.mp3 gives s.
    std::string started() {
        std::string names;
        for (const auto& sound : driver.takeLog().sounds) names += sound.file.front();
        return names;
    }

    SoundManager& sounds = app().gSoundManager;
    Owner owner;
    std::vector<bool> ends;
};

TEST_F(Sounds, TheSameMusicGoesOnAndIsHeldWhileSwitchedOff) {
    sounds.playMusic("a", kForever);
    sounds.playMusic("a", kForever);
    EXPECT_EQ(started(), "a");

    app().gConfig.setMusicOn(false);
    // Music chosen while switched off is held on its channel, and resumeMusic() does not release
    // it until the setting is on again.
    sounds.playMusic("b", kForever);
    sounds.resumeMusic();
    EXPECT_TRUE(engine().audio.isPaused(SoundManager::pMusicChannel));
    app().gConfig.setMusicOn(true);
    sounds.resumeMusic();
    EXPECT_TRUE(engine().audio.isPlaying(SoundManager::pMusicChannel));
}

TEST_F(Sounds, OnlyAForcedPromptInterruptsAnother) {
    addSound("speech/en/d.mp3");
    sounds.playVoiceOff("a");
    sounds.playVoiceOff("b");
    EXPECT_FALSE(sounds.directPlayVoiceOff("d.mp3", "speech/", Force::No));
    sounds.playVoiceOff("c", Force::Yes);
    EXPECT_TRUE(sounds.directPlayVoiceOff("d.mp3", "speech/"));
    driver.wait(1s);
    // b is turned away while a plays; c and then d cut off their predecessors, hence two ends
    // without completion and one with.
    EXPECT_EQ(started(), "acs");
    EXPECT_THAT(ends, ElementsAre(false, false, true));
}

TEST_F(Sounds, ASequencePlaysInTurnUnreportedUntilItIsInterruptedOrItsOwnerGoes) {
    sounds.playVoiceOffSequence({"a", "b", "c"}, owner);
    driver.wait(2s);
    EXPECT_EQ(started(), "abc");
    EXPECT_TRUE(ends.empty());

    sounds.playVoiceOffSequence({"a", "b", "c"}, owner);
    // At 700 ms the second sound is 200 ms in, so the interruption comes before c has started.
    driver.wait(700ms);
    sounds.playVoiceOff("a", Force::Yes);
    driver.wait(2s);
    EXPECT_EQ(started(), "aba");

    {
        Owner screen;
        sounds.playVoiceOffSequence({"a", "b", "c"}, screen);
        driver.wait(700ms);
    }
    driver.wait(2s);
    EXPECT_EQ(started(), "ab"); // The prompt under way is finished.
}

TEST_F(Sounds, ExclusiveEffectsDoNotOverlapAndOnlyPermanentSoundsOutliveDispose) {
    sounds.playFX("a", 0, Exclusive::Yes);
    sounds.playFX("b", 0, Exclusive::Yes);
    sounds.playFX("c");
    // b is refused because a, also exclusive, still plays; c is not exclusive and starts beside
    // it.
    EXPECT_THAT(driver.log().sounds, ElementsAre(drive::Journal::Sound{"a.mp3", 4}, drive::Journal::Sound{"c.mp3", 5}));
    sounds.dispose();
    EXPECT_THAT(sounds.getLoadedSounds(), ElementsAre("a"));
}

} // namespace
} // namespace pimbella
