#pragma once

#include "core/libs/instructions/hint.hpp"
#include "core/libs/slashtrail.hpp"

namespace pimbella {

struct CutHintParams {
    std::optional<Vec2> from;
    Vec2 to;
    Millis duration = 500ms;
};

/// A finger that slashes from one point to another, leaving a trail.
class CutHint : public Hint {
public:
    CutHint(Engine& engine, const CutHintParams& params);

    void startAnimation(Millis delay = 0ms);
    void hide() override;

private:
    void moveOut(Millis delay);
    void moveBack();

    Vec2 from;
    Vec2 to;
    Millis moveTime;
    Image& finger;
    SlashTrail trail;
    Connection trailing;
};

} // namespace pimbella
