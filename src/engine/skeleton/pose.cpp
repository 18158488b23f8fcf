#include "engine/skeleton/pose.hpp"

namespace engine {

float turnTowards(float from, float to, float weight) {
    return from + std::remainder(to - from, 360.0F) * weight;
}

void Pose::blendTowards(const Pose& target, float weight) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BonePose& to = target.bones[i];
        bones[i] = {lerp(bones[i].position, to.position, weight), turnTowards(bones[i].rotation, to.rotation, weight),
                    lerp(bones[i].scale, to.scale, weight)};
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // An empty slot has no colour to come from: a prop that fades in must not flash first.
        const SlotPose& to = target.slots[i];
        slots[i] = {slots[i].attachment ? lerp(slots[i].color, to.color, weight) : to.color, to.attachment};
    }
    drawOrder = target.drawOrder;
}

} // namespace engine
