/*
 * Lets callers act on a Box2D body through a handle that may outlive it. Every method goes through
 * `live`, and does nothing once the body is removed or gone. Dragging is a sequence: `grab` makes
 * a mouse joint, `pullTo` moves its target and `letGo` destroys it.
 */
#include "engine/physics/body.hpp"

#include "engine/physics/bodystate.hpp"

#include <utility>

namespace engine {

namespace {
constexpr float kJointHertz = 5;
constexpr float kJointDamping = 0.7F;
constexpr float kJointAcceleration = 1000; ///< The hardest pull, in metres a second squared.
} // namespace

// The lock ends on return, so the pointer is for immediate use and must not be stored.
BodyState* Body::live() const {
    const auto state = state_.lock();
    return state && state->active ? state.get() : nullptr;
}

void Body::remove() const {
    // Only marks the state; the Box2D body is not destroyed here.
    if (BodyState* state = live()) state->active = false;
}

void Body::setFixedRotation(bool fixed) const {
    if (BodyState* state = live()) state->body->SetFixedRotation(fixed);
}

void Body::applyImpulse(Vec2 impulse, std::optional<Vec2> at) const {
    BodyState* state = live();
    if (state == nullptr) return;
    // Only the point is converted to metres, not the impulse. Without a point it acts on the
    // centre of mass and adds no spin.
    state->body->ApplyLinearImpulse({impulse.x, impulse.y}, at ? toMetres(*at) : state->body->GetWorldCenter(), true);
}

void Body::grab(Vec2 at) const {
    // Keeps it to one joint a body, as `joint` can remember only one.
    letGo();
    BodyState* state = live();
    if (state == nullptr || state->body->GetType() != b2_dynamicBody) return;
    b2MouseJointDef joint;
    joint.bodyA = state->ground;
    joint.bodyB = state->body;
    joint.target = toMetres(at);
    // Scaled by mass, so heavy and light bodies follow alike: 2 kg allows 2000 N.
    joint.maxForce = kJointAcceleration * state->body->GetMass();
    b2LinearStiffness(joint.stiffness, joint.damping, kJointHertz, kJointDamping, joint.bodyA, joint.bodyB);
    state->joint = static_cast<b2MouseJoint*>(state->body->GetWorld()->CreateJoint(&joint));
}

void Body::pullTo(Vec2 target) const {
    const BodyState* state = live();
    if (state != nullptr && state->joint != nullptr) state->joint->SetTarget(toMetres(target));
}

void Body::letGo() const {
    BodyState* state = live();
    if (state == nullptr || state->joint == nullptr) return;
    // Clears the stored pointer too, so a later `pullTo` or `letGo` does not touch a destroyed
    // joint.
    state->body->GetWorld()->DestroyJoint(std::exchange(state->joint, nullptr));
}

} // namespace engine
