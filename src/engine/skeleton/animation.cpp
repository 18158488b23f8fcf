/*
 * Samples keyed timelines at one moment and writes the results into a pose. For each timeline a
 * binary search picks the last key reached; angles, vectors and colours then follow that key's
 * curve towards the next, while attachments and draw orders jump. Before its first key a timeline
 * leaves the pose untouched, so the caller fills in the values beneath beforehand.
 */
#include "engine/skeleton/animation.hpp"

namespace engine {

namespace {

// The last stride is 0.25 / 2^11, which leaves t within about 0.00012 of the solution.
constexpr int kCurveHalvings = 12;

float bezier(float first, float second, float t) {
    const float rest = 1 - t;
    return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

/// Null before the first key.
template <class Value>
const Keyframe<Value>* lastReached(const std::vector<Keyframe<Value>>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time + kKeyTolerance, {}, &Keyframe<Value>::time);
    return next == keys.begin() ? nullptr : &*std::prev(next);
}

template <class Value>
void hold(const std::vector<Keyframe<Value>>& keys, float time, Value& value) {
    if (const auto* key = lastReached(keys, time)) value = key->value;
}

template <class Value>
void glide(const std::vector<Keyframe<Value>>& keys, float time, Value& value, Value (*between)(Value, Value, float)) {
    const auto* key = lastReached(keys, time);
    if (key == nullptr) return;
    // The tolerance can let a key count as reached just before its time, which would make the
    // progress negative. Past this check the next key is later than this one, so the divisor below
    // is positive.
    if (key == &keys.back() || time <= key->time) {
        value = key->value;
        return;
    }
    const auto* next = std::next(key);
    value = between(key->value, next->value, key->curve.at((time - key->time) / (next->time - key->time)));
}

} // namespace

float Curve::at(float progress) const {
    if (kind == Kind::Linear) return progress;
    if (kind == Kind::Stepped) return 0;
    float t = 0.5F;
    float stride = 0.25F;
    // Bisects for the t whose x equals the progress, relying on x rising with t: from 0.5 it goes
    // to 0.25 or 0.75, then by 0.125 either way.
    for (int i = 0; i < kCurveHalvings; ++i, stride /= 2) {
        t += std::copysign(stride, progress - bezier(first.x, second.x, t));
    }
    return bezier(first.y, second.y, t);
}

void Animation::apply(float time, Pose& pose) const {
    for (const auto& [bone, keys] : rotations) glide(keys, time, pose.bones[bone].rotation, turnTowards);
    for (const auto& [bone, keys] : positions) glide(keys, time, pose.bones[bone].position, lerp);
    for (const auto& [bone, keys] : scales) glide(keys, time, pose.bones[bone].scale, lerp);
    for (const auto& [slot, keys] : colors) glide(keys, time, pose.slots[slot].color, lerp);
    for (const auto& [slot, keys] : attachments) hold(keys, time, pose.slots[slot].attachment);
    hold(drawOrders, time, pose.drawOrder);
}

} // namespace engine
