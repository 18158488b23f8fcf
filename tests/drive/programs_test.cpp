/*
 * Runs the two programs from a shell in a fresh directory and judges them by exit status, merged
 * output and the files they leave. shell() wraps each test's commands in a script and waits for it
 * to finish. Tests that need a window create a virtual display first and use xdotool to find or
 * click the window.
 */
#include "drive/driver.hpp"
#include "window/virtualdisplay.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace pimbella {
namespace {

using testing::HasSubstr;

/// Runs the two built programs as a user would; on empty resources unless told otherwise.
struct Programs : testing::Test {
    struct Outcome {
        int status = 0;
        std::string output;
    };

    /// In the script, `app` and `drive` are the programs, and the current directory is a fresh one.
    Outcome shell(const std::string& script) const {
        // exec puts the program in place of its shell, so after & the value of $! is the program's
        // own and a signal reaches it directly. The default --resources comes first, so a second
        // one in the script wins.
        const std::string whole = fmt::format(R"(cd '{}'; exec 2>&1; export XDG_DATA_HOME="$PWD/data"; bin='{}'
            app() {{ exec "$bin/pimbella" --resources . "$@"; }}
            drive() {{ exec "$bin/pimbella-drive" --resources . "$@"; }}
            {})",
                                              folder.path(), programDirectory(), script);
        Outcome outcome;
        std::FILE* pipe = popen(whole.c_str(), "r");
        // c is an int because EOF must differ from the byte 0xFF. Reading goes on until the script
        // and its background programs have closed the pipe.
        for (int c = 0; (c = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(c);
        const int status = pclose(pipe);
        // A script ended by a signal gives -1, which fails the checks for 0 as well as those for
        // more than 0.
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return outcome;
    }

    TemporaryDirectory folder;
};

TEST_F(Programs, WhatStopsThemFromStartingIsOneClearLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"app --colour red", "--colour"},
        {"app --size 800", "--size"},
        {"app --size 800x600x2", "--size"},
        {"drive --size 0x0", "--size"},
        {"drive --seed many", "--seed"},
        {"app --resources nowhere", "no resource directory at nowhere"},
        {"drive --start-scene nowhere", "no such scene: nowhere"},
        {"unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR; app", "no display"}};
    for (const auto& [script, reason] : cases) {
        const auto [status, output] = shell(std::string(script) + " </dev/null");
        EXPECT_GT(status, 0) << script;
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(Programs, TheDriverAnswersEachLineAndClosesAtTheEndOfInput) {
    // The last line has no newline and is answered all the same. The unknown command takes no
    // time, so the second wait ends at 200.
    const auto [status, output] = shell(R"(printf 'wait 100\nfly\nwait 100' | drive --size 1024x768 --documents kept)");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, testing::MatchesRegex("[^\n]*\"ms\":100[^\n]*\n[^\n]*error[^\n]*\n[^\n]*\"ms\":200[^\n]*\n"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "/kept/options.cfg"));
}

TEST_F(Programs, TheDriverCanPlayInAWindowOnTheDisplay) {
    const VirtualDisplay display;
    // The second wait is sent once xdotool has seen the window; if none shows within 60 seconds,
    // the answer with 200 is missing.
    const auto [status, output] = shell(R"(export SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=/dev/null
        { echo 'wait 100'; timeout 60 xdotool search --sync --onlyvisible --name Pimbella >/dev/null && echo 'wait 100'; } |
            drive --on-screen)");
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, testing::ContainsRegex("\"ms\":100[^\n]*\n[^\n]*\"ms\":200")) << "it answered once it showed";
}

TEST_F(Programs, TheAppOpensItsWindowWithoutSoundAndClosesCleanlyOnSigterm) {
    const VirtualDisplay display;
    // Without a window in 60 seconds the app gets kill -9, so that wait returns and the test fails
    // instead of hanging. Otherwise wait passes on the app's own status after SIGTERM.
    const auto [status, output] = shell(R"(SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=/dev/null app & pid=$!
        timeout 60 xdotool search --sync --onlyvisible --name Pimbella && kill $pid || kill -9 $pid
        wait $pid)");
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, testing::AllOf(testing::HasSubstr("No sound"), testing::Not(testing::HasSubstr("ALSA lib"))));
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "/data/pimbella/options.cfg"));
}

TEST_F(Programs, AClickInTheRealWindowStartsAnActivity) {
    // A driver in the test's own process tells where the button lies; the real window is then
    // clicked there.
    const Vec2 button = Driver({.startScene = scene::kMainMenu}).waitFor({.item = "diarybutton"}).centre();
    const VirtualDisplay display;
    // A click may come before the menu is ready, so it is repeated about once a second until the
    // analytics file exists. The file is printed after an exit with status 0.
    const auto [status, output] = shell(fmt::format(R"(
        app --resources "$bin/../content" --documents . --start-scene {} & pid=$!
        for attempt in $(seq 60); do
            xdotool sleep 1 search --onlyvisible --name Pimbella mousemove --window %1 {:.0f} {:.0f} click 1
            [ -f analytics.jsonl ] && break
        done
        kill $pid; wait $pid && cat analytics.jsonl)",
                                                    scene::kMainMenu, button.x, button.y));
    EXPECT_THAT(output, HasSubstr(R"("name":"game_start","params":{"game_id":"stickers"})"));
}

} // namespace
} // namespace pimbella
