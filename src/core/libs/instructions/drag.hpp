#pragma once

#include "core/libs/instructions/hint.hpp"

namespace pimbella {

/// A point of which either coordinate may be left out.
struct PartialPoint {
    PartialPoint() = default;
    PartialPoint(Vec2 point) : x(point.x), y(point.y) {} // NOLINT(google-explicit-constructor)
    PartialPoint(std::optional<float> x, std::optional<float> y) : x(x), y(y) {}

    std::optional<float> x;
    std::optional<float> y;
};

struct DragHintParams {
    PartialPoint from; ///< Each coordinate left out is the screen centre's, and is written in here.
    Vec2 to;
    Millis duration = 500ms;
    bool backvisible = false;
    int iterations = 1'000'000;
};

/// A finger that drags from one point to another, again and again.
class DragHint : public Hint {
public:
    /// Fills in what `params.from` leaves out, for the caller to see.
    DragHint(Engine& engine, DragHintParams& params);
    DragHint(Engine& engine, DragHintParams&& params) : DragHint(engine, params) {}

    void startAnimation();

    /// From the next move on.
    void changePositions(std::optional<Vec2> from, std::optional<Vec2> to);

private:
    void moveOut();
    void moveBack();
    void glideTo(Vec2 target, std::function<void()> then);

    Vec2 pFrom;
    Vec2 pTo;
    Millis pDuration;
    bool pBackVisible;
    int pIterations;
    int pCurrentIteration = 0;
};

} // namespace pimbella
