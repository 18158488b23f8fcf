/*
 * Turns the spoon's movement into a level of roughness, which then scales how a food bobs, rocks
 * and drifts. Both work in steps of one call, so they count on being called once a frame.
 */
#include "specialgames/happycooking/stations/floating.hpp"

#include <numeric>

namespace pimbella::cooking {

namespace {
constexpr std::size_t kSamples = 10;
constexpr float kRoughest = 8;
constexpr float kStirPerLevel = 8;
constexpr float kRocking = 20;
} // namespace

float Agitation::nextLevel() {
    const auto count = static_cast<float>(samples.size());
    const float stirred = std::accumulate(samples.begin(), samples.end(), 1.0F);
    // Ten samples that add up to 159 give (1 + 159) / 80 = 2, hence level 3.
    const float level = count > 1 ? std::min(1 + stirred / (kStirPerLevel * count), kRoughest) : 1;
    // These zeros push older movement out: after ten calls without stirring none of it is left.
    samples.push_back(0);
    while (samples.size() > kSamples) samples.pop_front();
    return level;
}

FloatingData::FloatingData(const PotSpot& spot, const Dice& dice)
    : spot(spot), pYAngle(dice(1, 360)), pAmplitude(dice(4, 10)), pYSpeed(dice(10, 20)), pRotAngle(dice(1, 360)),
      pRotSpeed(dice(5, 10)), pSpeedX(dice(1, 2)) {
    // Either way with even odds: 51 to 100 of the draws turn it round.
    if (dice(1, 100) > 50) pSpeedX = -pSpeedX;
}

void FloatingData::advance(DisplayObject& food, float level) {
    food.y = spot.at.y + pAmplitude * level / 3 * std::sin(toRadians(pYAngle));
    pYAngle = std::fmod(pYAngle + pYSpeed * level, 360.0F);
    food.rotation = kRocking * std::sin(toRadians(pRotAngle));
    pRotAngle = std::fmod(pRotAngle + pRotSpeed * level, 360.0F);

    const float drifted = food.x + pSpeedX * level;
    food.x = std::clamp(drifted, spot.minBound, spot.maxBound);
    // The two differ only when the clamp has stopped the food at a bound.
    if (food.x != drifted) turnAround();
}

} // namespace pimbella::cooking
