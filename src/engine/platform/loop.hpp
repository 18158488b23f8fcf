#pragma once

namespace engine {

class Engine;

/// Runs the engine in its window, in real time, until the app asks to exit, the window is closed or the process is
/// told to end. The app hears the suspend notification before that, and when its window is minimised.
void runInRealTime(Engine& engine);

} // namespace engine
