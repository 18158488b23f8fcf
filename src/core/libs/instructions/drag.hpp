#pragma once

#include "core/libs/instructions/hint.hpp"

namespace pimbella {

struct DragHintParams {
    std::optional<Vec2> from; ///< By default the centre of the screen.
    Vec2 to;
    Millis duration = 500ms;
    bool backvisible = false;
    int iterations = 1'000'000;
};

/// A finger that drags from one point to another, again and again.
class DragHint : public Hint {
public:
    DragHint(Engine& engine, const DragHintParams& params);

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
