#pragma once

#include "engine/input/events.hpp"

#include <cstdint>
#include <map>

union SDL_Event;

namespace engine {

class Engine;

/// Turns the window's mouse, wheel and touch-screen events into the engine's input. The mouse is one finger.
class Pointers {
public:
    explicit Pointers(Engine& engine) : engine_(engine) {}

    void handle(const SDL_Event& event);

    /// For when the window will not hear the fingers lift.
    void cancelAll();

private:
    /// The system's numbers for a device and a finger on it.
    using Source = std::pair<std::int64_t, std::int64_t>;

    void mouse(Phase phase, std::uint32_t which, int x, int y);
    void finger(Phase phase, const SDL_Event& event);
    void report(Source source, Phase phase, Vec2 position);
    Vec2 fractionToContent(Vec2 fractionOfWindow) const;

    Engine& engine_;
    std::map<Source, Touch> down_;
    Vec2 mousePosition_;
    int lastId_ = 0;
};

} // namespace engine
