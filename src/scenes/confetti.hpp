#pragma once

#include "core/prelude.hpp"

namespace pimbella {

/// Coloured dots that keep fluttering down from above the screen.
class Confetti : public Group {
public:
    explicit Confetti(Engine& engine);

private:
    /// Speeds are per frame.
    struct Piece {
        Circle* dot;
        float fallSpeed;
        float swaySpeed;
        float swayAngle;
        float amplitude;
        float originX;
        float spin;
    };

    void createConfetti();
    void onEnterFrame();

    std::vector<Piece> pieces;
};

} // namespace pimbella
