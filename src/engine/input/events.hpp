#pragma once

#include "engine/base/geometry.hpp"

namespace engine {

enum class Phase { Began, Moved, Ended, Cancelled };

/// One event of one finger. Positions of all input are in content units.
struct Touch {
    Phase phase = Phase::Began;
    Vec2 position;
    int id = 1;

    bool began() const { return phase == Phase::Began; }
    bool moved() const { return phase == Phase::Moved; }
    bool released() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

struct Tap {
    Vec2 position;
};

/// The pull of gravity along the device's own (portrait) axes, in g. A positive y means the left side is lower.
struct Tilt {
    float x = 0;
    float y = 0;
    bool shake = false;
};

enum class Key { Back, Other };

struct KeyEvent {
    Key key = Key::Other;
    bool down = false;
};

} // namespace engine
