#pragma once

#include "core/libs/instructions/hint.hpp"

namespace pimbella {

/// A dial that fills clockwise as time passes. Unlike the other hints, it shows from the start.
class CountdownHint : public Hint {
public:
    explicit CountdownHint(Engine& engine, std::optional<Vec2> at = {});

    void start(Millis totalTime);

    /// Stops and empties the dial.
    void reset(Millis totalTime = 1000ms);

private:
    void redraw();

    Group* wedgeLayer = nullptr;
    Millis total{};
    Duration began{};
    Connection running;
};

} // namespace pimbella
