#pragma once

#include "engine/display/image.hpp"
#include "specialgames/happycooking/hub/tilt.hpp"

namespace pimbella::cooking {

/// The plate slides with the tilt. Off the table it breaks, and a moment later a new one slides in.
class Plate : public Image {
public:
    Plate(Engine& engine, Vec2 home);

    void onAccelerometer(float tilt);
    void restorePlate();
    /// Stays where it is until it is restored.
    void halt();

private:
    void brokePlateAnimation();

    float homeX;
    Sliding sliding;
    bool pIsAnimating = false;
    Timer restoreTimer{*this};
};

} // namespace pimbella::cooking
