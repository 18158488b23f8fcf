/*
 * Runs the engine in a real window on a virtual X server and works it from outside with xdotool.
 * The fixture's handlers turn what the engine reports into short texts in heard. perform takes its
 * acts from a queue inside the frame loop, starts each one when the text of the one before has
 * arrived, and ends the run with SIGTERM.
 */
#include "engine/engine.hpp"
#include "engine/platform/loop.hpp"
#include "window/virtualdisplay.hpp"

#include <gmock/gmock.h>

#include <deque>

namespace engine {
namespace {

/// Something done to the window from outside, and what the engine should then hear.
struct Act {
    // These words follow the window search in the same command, so %1 stands for the window it
    // found.
    std::string xdotool;
    std::string heard;
};

/// The engine in a real window, in real time. Its content is twice the window's size.
struct RealWindow : testing::Test {
    RealWindow() {
        const auto note = [this](std::string what) {
            // The true lets a handler end in && note(...) and return whether it took the event.
            heard.push_back(std::move(what));
            return true;
        };
        const auto at = [](Vec2 point) { return fmt::format("{:.0f} {:.0f}", point.x, point.y); };
        engine.stage.onTap([=](const Tap& tap) { return note("tap " + at(tap.position)); });
        engine.stage.onTouch([=](const Touch& touch) { return touch.moved() && note("move " + at(touch.position)); });
        engine.input.onKey.connect(owner,
                                   [=](KeyEvent key) { return key.key == Key::Back && !key.down && note("back"); });
        engine.input.onTilt.connect(owner, [=](const Tilt& tilt) {
            if (tilt.shake || tilt.y > 0.5F) note(tilt.shake ? "shake" : "left side down");
        });
        engine.onResize.connect(owner, [=](Size size) { note("size " + at({size.width, size.height})); });
        engine.onSuspend.connect(owner, [=] { note("suspend"); });
    }

    /// Does each act when the one before has been heard, then sends SIGTERM.
    void perform(std::deque<Act> acts) {
        std::optional<std::string> awaited;
        engine.stage.everyFrame([&] {
            // This searches all that was heard since the start, so each act needs a text that has
            // not occurred before, or the next act would start too early.
            if (awaited && std::ranges::count(heard, *awaited) == 0) return;
            if (acts.empty()) return void(std::raise(SIGTERM));
            // The loop stands still while the command runs, so its effects are heard in later
            // frames.
            EXPECT_EQ(std::system(("xdotool search --name '^Probe$' " + acts.front().xdotool).c_str()), 0);
            awaited = acts.front().heard;
            acts.pop_front();
        });
        // Without this limit a text that does not come would keep the test running for good. The
        // lambdas may refer to the locals of perform, because the loop runs before it returns.
        engine.stage.after(30s, [&] {
            ADD_FAILURE() << "never heard " << awaited.value_or("") << " in " << testing::PrintToString(heard);
            engine.device.requestExit();
        });
        runInRealTime(engine);
    }

    // Members are built in this order and destroyed in reverse. The display must come before the
    // engine, so that DISPLAY is set when the window opens and the server outlives the window.
    VirtualDisplay display;
    TemporaryDirectory folder;
    Engine engine{{.title = "Probe",
                   .window = {400, 300},
                   .content = {800, 600},
                   .offScreen = false,
                   .resources = folder.path(),
                   .documents = folder.path()}};
    std::vector<std::string> heard;
    Owner owner;
};

TEST_F(RealWindow, AnswersTheMouseAlsoAfterAResizeAndSuspendsOnSigterm) {
    // At first a window point counts double: 100 50 becomes 200 100. At 1000 x 600 the content of
    // 800 x 600 fits at scale 1 with (1000 - 800) / 2 = 100 free on each side, so 150 becomes 50.
    perform({{"mousemove --window %1 100 50 click 1", "tap 200 100"},
             {"mousedown 1 mousemove --window %1 300 200 mouseup 1", "move 600 400"},
             {"windowsize %1 1000 600", "size 1000 600"},
             {"mousemove --window %1 150 50 click 1", "tap 50 50"}});
    // The exact list also shows that the drag did not count as a tap.
    EXPECT_THAT(heard, testing::ElementsAre("tap 200 100", "move 600 400", "size 1000 600", "tap 50 50", "suspend"));
}

TEST_F(RealWindow, KeysStandInForBackShakeAndTilt) {
    // Only the first act sets the focus. The later keys name no window and go to the one that has
    // it.
    perform({{"windowfocus --sync %1 key Escape", "back"}, {"key space", "shake"}, {"keydown Left", "left side down"}});
}

TEST_F(RealWindow, SuspendsWhenItIsPutAwayAndGoesOnWhenItIsBack) {
    // The window is hidden and shown again in one command, and the tap afterwards proves that the
    // engine still answers.
    perform({{"windowunmap --sync %1 sleep 0.3 windowmap --sync %1", "suspend"},
             {"mousemove --window %1 10 10 click 1", "tap 20 20"}});
}

} // namespace
} // namespace engine
