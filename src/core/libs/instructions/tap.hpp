#pragma once

#include "core/libs/instructions/hint.hpp"

namespace pimbella {

/// A hand that keeps tapping one point, by default the centre of the screen.
class TapHint : public Hint {
public:
    explicit TapHint(Engine& engine, std::optional<Vec2> at = {});

    void startAnimation() { restart(1); }
    void hide() override { visible = false; }
    void setPosition(Vec2 at) { moveTo(at); }
};

} // namespace pimbella
