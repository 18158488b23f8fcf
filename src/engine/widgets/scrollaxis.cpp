#include "engine/widgets/scrollaxis.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// Speeds are units a step; shares are what is left after a step.
constexpr float kFastest = 120;
constexpr float kSlowest = 0.3F;
constexpr float kVisibleSpeed = 2;
constexpr float kSpeedMemory = 0.4F;
constexpr float kGlide = 0.92F;
constexpr float kGlideBeyondEnd = 0.4F;
constexpr float kSpring = 0.7F;

// Beyond an end the content follows the finger less and less, up to this far.
constexpr float kLongestStretch = 140;
constexpr float kStretchGive = 0.5F;
} // namespace

bool ScrollAxis::coasting() const {
    return std::abs(speed_) > kVisibleSpeed;
}

float ScrollAxis::overshoot() const {
    return offset_ - std::clamp(offset_, 0.0F, range);
}

void ScrollAxis::drag(float distance) {
    dragged_ += distance;
    const float before = overshoot();
    offset_ += distance;
    const float after = overshoot();
    const float stretched = before * after > 0 ? std::abs(before) : 0;
    const float pull = std::abs(after) - stretched;
    if (pull <= 0) return;
    const float given = (kLongestStretch - stretched) * (1 - std::exp(-pull * kStretchGive / kLongestStretch));
    offset_ += std::copysign(stretched + given, after) - after;
}

void ScrollAxis::jump(float distance) {
    halt();
    offset_ = std::clamp(offset_ + distance, 0.0F, range);
}

void ScrollAxis::hold() {
    speed_ = std::clamp(std::lerp(std::exchange(dragged_, 0), speed_, kSpeedMemory), -kFastest, kFastest);
}

void ScrollAxis::coast() {
    if (dragged_ != 0) hold(); // The finger's last move, made since the last step.
    if (overshoot() != 0) speed_ *= kGlideBeyondEnd;
    offset_ += speed_;
    speed_ = std::abs(speed_) < kSlowest ? 0 : speed_ * kGlide;

    const float beyond = overshoot();
    offset_ = std::clamp(offset_, 0.0F, range) + (std::abs(beyond) < kSlowest ? 0 : beyond * kSpring);
}

} // namespace engine
