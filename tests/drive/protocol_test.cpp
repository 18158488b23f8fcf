/*
 * Sends command lines to the protocol of a driver that shows the playpen, and checks the JSON
 * answers, the clock and the reported scene. The last two tests leave the protocol aside and check
 * the driver itself: that a run repeats for its seed, and what a restart keeps.
 */
#include "drive/playpen.hpp"
#include "drive/protocol.hpp"

#include <gmock/gmock.h>

namespace pimbella::drive {
namespace {

struct DriverProtocol : testing::Test {
    // An answer that is not JSON fails the test here, since value() then throws.
    Json ask(std::string_view line) { return parseJson(protocol.answer(line)).value(); }

    PlaypenDriver driver;
    Protocol protocol{driver};
};

TEST_F(DriverProtocol, OnlySomeCommandsMoveTheClockAndTheWallClockFollows) {
    const std::int64_t started = driver.engine().device.seconds();
    // The numbers are the clock after each command, in steps of a thirtieth of a second: a tap
    // takes one, 50 ms rounds up to two, bench 3 takes three, and the monkey's 2.8 s take 84,
    // ending at step 120.
    const std::pair<const char*, int> commands[] = {
        {"wait 0", 0},     {"down 1 1 2", 0}, {"move 2 2 2", 0},        {"cancel 2 2 2", 0}, {"tilt 0 -0.5", 0},
        {"shake", 0},      {"suspend", 0},    {"goto playpen", 0},      {"wait 1000", 1000}, {"tap 5 5", 1033},
        {"wait 50", 1100}, {"bench 3", 1200}, {" monkey\t2.8 \r", 4000}};
    for (const auto& [command, ms] : commands) EXPECT_EQ(ask(command).value("ms", -1), ms) << command;
    EXPECT_EQ(protocol.answer("wait 0"), R"({"scene":"playpen","overlay":null,"ms":4000,"exited":false})");
    EXPECT_EQ(driver.engine().device.seconds(), started + 4);
}

TEST_F(DriverProtocol, ABadCommandIsAnErrorAndChangesNothing) {
    // The ball lies at 600, 400, so the drag with a bad last word would show in the tree had it
    // begun.
    const std::string before = protocol.answer("tree");
    for (const char* command :
         {"", "dance", "\xFF", "wait", "wait -1", "wait 1e30", "wait 100 more", "tap 1", "tap nan 1",
          "drag 600 400 0 0 soon", "goto nowhere", "press nothing", "bench 0", "shot /"}) {
        EXPECT_TRUE(ask(command).contains("error")) << command;
    }
    EXPECT_EQ(protocol.answer("tree"), before);
}

TEST_F(DriverProtocol, TreeListsWhatShowsBackToFront) {
    ask("drag 600 400 300 250");
    const Json nodes = ask("tree")["nodes"];
    // The alpha is the group's 0.5 times the rectangle's 0.5, and the hidden rectangle is left
    // out.
    EXPECT_EQ(nodes[0], parseJson(R"({"kind": "rect", "bounds": [180, 90, 220, 110], "alpha": 0.25,
                                      "fill": [1, 0, 0], "item": "button"})"));
    EXPECT_EQ(nodes[1],
              parseJson(R"({"kind": "circle", "bounds": [250, 200, 350, 300], "alpha": 1, "fill": [1, 1, 1]})"));
}

TEST_F(DriverProtocol, LogTellsWhatHappenedSinceTheLastOne) {
    ask("press button");
    Json log = ask("log");
    EXPECT_EQ(log["analytics"][0]["name"], "pressed");
    EXPECT_TRUE(log["analytics"][0]["params"]["roll"].is_number());
    EXPECT_EQ(log["opened"], Json({"https://example.org/"}));
    EXPECT_EQ(log["missing"], Json({"absent.png"}));
    EXPECT_THAT(toText(log["messages"]), testing::HasSubstr("absent.png"));
    // Reading the log empties it.
    EXPECT_EQ(ask("log")["opened"], Json::array());
}

TEST_F(DriverProtocol, ShotSavesTheFrame) {
    // The space in the name checks that the rest of the line is taken as one path.
    const FileRef file = inTemporary("a shot.png");
    ask("shot " + driver.engine().files.pathOf(file).value());
    const Bitmap frame = decodeImage(driver.engine().files.read(file).value()).value();
    EXPECT_EQ(frame.at(600, 400), (Pixel{255, 255, 255, 255}));
    // This point is 100 above the ball's centre, outside its radius of 50.
    EXPECT_EQ(frame.at(600, 300), (Pixel{0, 0, 0, 255}));
}

TEST(Driver, TheSameSeedAndInputGiveTheSameRun) {
    const auto run = [](std::uint64_t seed) {
        PlaypenDriver driver(seed);
        Monkey(driver, seed).play(60s);
        // Each press logs a random number, so a run without presses would say little about the
        // seed.
        EXPECT_GE(driver.log().analytics.size(), 5) << "the monkey should find a small button";
        return std::pair{driver.takeLog(), driver.engine().screen.screenshot()};
    };
    const auto first = run(7);
    EXPECT_TRUE(run(7) == first);
    EXPECT_FALSE(run(8) == first);
}

TEST(Driver, ARestartKeepsTheDocumentsAndSuspendsUnlessKilled) {
    PlaypenDriver driver;
    Owner owner;
    const auto saveOnSuspend = [&](const char* bytes) {
        driver.engine().onSuspend.connect(
            owner, [&driver, bytes] { ASSERT_TRUE(driver.engine().files.write(inDocuments("save"), bytes)); });
    };
    saveOnSuspend("closed");
    driver.restart();
    // Connects to the engine as it is after the restart. A kill brings no suspend, so this handler
    // must not run and the file keeps its first text.
    saveOnSuspend("killed");
    driver.restartAfterKill();
    EXPECT_EQ(driver.engine().files.read(inDocuments("save")), "closed");
}

} // namespace
} // namespace pimbella::drive
