#pragma once

#include "specialgames/happycooking/dice.hpp"

#include <deque>

namespace pimbella::cooking {

/// How rough the water in the pot is, from how far the spoon has moved of late.
class Agitation {
public:
    /// Above this level the water splashes and may throw food out.
    static constexpr float kWild = 3;

    void stir(float distance) { samples.push_back(distance); }
    /// The level for this frame, from 1 to 8. Each call lets the water calm down a little.
    float nextLevel();

private:
    std::deque<float> samples;
};

/// A place in the pot, and how far something may drift from there before it meets the side.
struct PotSpot {
    Vec2 at;
    float minBound = 0;
    float maxBound = 0;
};

/// The bobbing, rocking and drifting of one food about its spot.
class FloatingData {
public:
    FloatingData(const PotSpot& spot, const Dice& dice);

    void advance(DisplayObject& food, float level);
    void turnAround() { pSpeedX = -pSpeedX; }

    float depth() const { return spot.at.y; }

private:
    PotSpot spot;
    // Angles in degrees, speeds by the frame.
    float pYAngle;
    float pAmplitude;
    float pYSpeed;
    float pRotAngle;
    float pRotSpeed;
    float pSpeedX;
};

} // namespace pimbella::cooking
