#pragma once

#include "engine/base/owner.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/obstacle.hpp"

namespace engine {

class DisplayObject;

inline constexpr float kUnitsPerMetre = 30;

enum class BodyType { Static, Dynamic };

struct BodyOptions {
    BodyType type = BodyType::Dynamic;
    std::vector<Vec2> shape; ///< Any points around the object's origin (see `solidHull`); by default its bounds.
    float density = 1;       ///< Above 0.
    float friction = 0.3F;
    float bounce = 0.2F;
    bool fixedRotation = false;
};

/// The one world of rigid bodies. A body stands at its object's `x`, `y` and `rotation`, whatever the object's parents
/// do, and each step moves the object along. A tween or an assignment may move the object instead: its body then
/// follows and starts from rest. No body ever sleeps, so all of them feel a change of gravity.
class Physics {
public:
    Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    ~Physics();

    /// The object owns the body.
    Body addBody(DisplayObject& object, const BodyOptions& options);

    /// In metres a second squared.
    void setGravity(Vec2 gravity) { gravity_ = gravity; }
    Vec2 gravity() const { return gravity_; }

    /// Holds the world still until the connection is cancelled or its owner goes, so no one can leave it paused.
    Connection pause(Owner& owner);
    bool paused() const;

    std::vector<Obstacle> obstacles() const;

    void step();

private:
    struct World;

    std::unique_ptr<World> world_;
    std::vector<std::shared_ptr<BodyState>> bodies_;
    std::vector<std::shared_ptr<Registration>> pauses_;
    Vec2 gravity_{0, 9.8F};
};

} // namespace engine
