/*
 * Drives the engine from SDL's events and clock. Each turn waits for an event until the next step
 * is due, empties the event queue, then runs the due steps and draws once for them. Background and
 * window events set `away_`, which turns off the steps and drawing and lengthens the wait. The
 * exit flag is looked at between turns and between steps, and the loop goes away one last time
 * before it returns.
 */
#include "engine/platform/loop.hpp"

#include "engine/engine.hpp"
#include "engine/platform/pacer.hpp"
#include "engine/platform/pointers.hpp"
#include "engine/platform/tiltsource.hpp"
#include "engine/platform/window.hpp"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

/// A signal does not always wake the wait for events.
constexpr Millis kNapWhileAway = 250ms;

Duration realTime() {
    return Millis(SDL_GetTicks64());
}

class Loop {
public:
    explicit Loop(Engine& engine) : engine_(engine), pointers_(engine), tilt_(engine.input) {}

    void run() {
        while (!engine_.device.exitRequested()) {
            // The wait is rounded up to whole milliseconds: a step due in 33.3 ms gives 34, since
            // waking at 33 would find nothing to run.
            handleEvents(away_ ? kNapWhileAway : pacer_.untilDue(realTime()));
            if (!away_) runDueSteps();
        }
        // Does nothing if the loop is already away, so the app is not suspended twice.
        setAway(true);
    }

private:
    void runDueSteps() {
        const int steps = pacer_.takeSteps(realTime());
        if (steps == 0) return;
        // Two steps at once still make one frame, and an exit asked for in the first drops the
        // second.
        for (int i = 0; i < steps && !engine_.device.exitRequested(); ++i) {
            tilt_.update();
            engine_.step();
        }
        if (!engine_.screen.draw().shown) return;
        engine_.screen.present();
        if (!std::exchange(shown_, true)) engine_.log.write("[Loop] - First frame shown");
    }

    void handleEvents(Millis patience) {
        SDL_Event event;
        // A late step makes the patience negative, which SDL can take as waiting for ever; zero
        // just looks at the queue.
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max(patience, 0ms).count())) == 0) return;
        do {
            handle(event);
        } while (SDL_PollEvent(&event) != 0);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: // Also SIGTERM and SIGINT.
            case SDL_APP_TERMINATING: return engine_.device.requestExit();
            case SDL_APP_WILLENTERBACKGROUND: return setAway(true);
            case SDL_APP_DIDENTERFOREGROUND: return setAway(false);
            case SDL_WINDOWEVENT: return handleWindow(event.window);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return handleKey(event.key);
            default: return pointers_.handle(event);
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED: return setAway(true);
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: return setAway(false);
            case SDL_WINDOWEVENT_SIZE_CHANGED: return engine_.onResize.emit(engine_.screen.pixelSize());
            case SDL_WINDOWEVENT_EXPOSED: return engine_.screen.showAgain();
            default: return;
        }
    }

    void handleKey(const SDL_KeyboardEvent& event) {
        if (event.repeat != 0) return;
        const SDL_Keycode key = event.keysym.sym;
        const bool down = event.state == SDL_PRESSED;
        if (key == SDLK_SPACE && down) engine_.input.shake();
        engine_.input.onKey.emit({key == SDLK_ESCAPE || key == SDLK_AC_BACK ? Key::Back : Key::Other, down});
    }

    /// While the app is away its clock stands still and it is silent.
    void setAway(bool away) {
        if (away == away_) return;
        away_ = away;
        engine_.audio.setSuspended(away);
        if (!away) return engine_.screen.showAgain();
        // Touches are cancelled before the app is told to suspend; later moves and lifts of those
        // fingers are then ignored.
        pointers_.cancelAll();
        engine_.suspend();
    }

    Engine& engine_;
    Pointers pointers_;
    TiltSource tilt_;
    Pacer pacer_;
    bool away_ = false;
    bool shown_ = false;
};

} // namespace

void runInRealTime(Engine& engine) {
    Loop(engine).run();
}

} // namespace engine
