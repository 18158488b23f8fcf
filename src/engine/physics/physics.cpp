/*
 * Keeps display objects and the bodies of a Box2D world in step. Each step destroys the bodies
 * that became inactive, carries outside moves of the objects over to their bodies, runs the
 * solver, and then writes the result back to the objects. The state remembers where the object was
 * left, which is how the next step tells an outside move from the solver's own.
 */
#include "engine/physics/physics.hpp"

#include "engine/display/displayobject.hpp"
#include "engine/physics/bodystate.hpp"
#include "engine/physics/hull.hpp"

namespace engine {

namespace {

constexpr int kSubsteps = 2;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// The solver's polygon has room for no more corners than that.
static_assert(kMostCorners <= b2_maxPolygonVertices);

b2PolygonShape polygonOf(std::vector<Vec2> points, const DisplayObject& object) {
    // Without a shape of its own, the body takes the four corners of the object's bounds.
    if (points.empty()) {
        const Box bounds = object.localBounds();
        for (const Vec2 corner : {kTopLeft, kTopRight, kBottomRight, kBottomLeft}) {
            points.push_back(bounds.pointAt(corner));
        }
    }
    std::vector<b2Vec2> corners;
    for (const Vec2 corner : solidHull(points)) corners.push_back(toMetres(corner));
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    return polygon;
}

void followObject(BodyState& state) {
    const DisplayObject& object = *state.object;
    // Set before the early return, so that an object at rest reports a shift of zero to the
    // liquids.
    state.shift = object.position() - state.position;
    if (state.shift == Vec2{} && object.rotation == state.rotation) return;
    state.body->SetTransform(toMetres(object.position()), toRadians(object.rotation));
    // The speed from before the move would otherwise carry the body on from its new place.
    state.body->SetLinearVelocity({0, 0});
    state.body->SetAngularVelocity(0);
}

void leadObject(BodyState& state) {
    DisplayObject& object = *state.object;
    // The solver does not move static bodies, so their objects keep the place they were given.
    if (state.body->GetType() == b2_dynamicBody) {
        object.moveTo(toUnits(state.body->GetPosition()));
        object.rotation = toDegrees(state.body->GetAngle());
    }
    // Read back from the object instead of the body, as the next comparison is exact and a
    // rounding between metres and units would look like a move.
    state.position = object.position();
    state.rotation = object.rotation;
}

} // namespace

struct Physics::World {
    World() {
        solver.SetAllowSleeping(false);
        // A default definition makes a static body at the origin, which gets no shape here.
        const b2BodyDef fixed;
        ground = solver.CreateBody(&fixed);
    }

    // Starts without gravity; each step sets the current one before solving.
    b2World solver{{0, 0}};
    b2Body* ground = nullptr;
};

Physics::Physics() : world_(std::make_unique<World>()) {}

Physics::~Physics() = default;

Body Physics::addBody(DisplayObject& object, const BodyOptions& options) {
    b2BodyDef body;
    body.type = options.type == BodyType::Static ? b2_staticBody : b2_dynamicBody;
    body.position = toMetres(object.position());
    body.angle = toRadians(object.rotation);
    body.fixedRotation = options.fixedRotation;

    const b2PolygonShape polygon = polygonOf(options.shape, object);
    b2FixtureDef fixture;
    // The solver clones the shape when it creates the fixture, so a local one will do.
    fixture.shape = &polygon;
    fixture.density = options.density;
    fixture.friction = options.friction;
    fixture.restitution = options.bounce;

    const auto state = std::make_shared<BodyState>(BodyState{.object = &object,
                                                             .body = world_->solver.CreateBody(&body),
                                                             .ground = world_->ground,
                                                             .position = object.position(),
                                                             .rotation = object.rotation});
    state->body->CreateFixture(&fixture);
    // The world's list holds the state until a step finds it inactive, as the solver's body must
    // still be reachable then to be destroyed.
    object.own(bodies_.emplace_back(state));
    return Body(state);
}

Connection Physics::pause(Owner& owner) {
    // Drops the pauses that have ended, so that the list does not grow with each new one.
    std::erase_if(pauses_, [](const auto& pause) { return !pause->active; });
    return owner.own(pauses_.emplace_back(std::make_shared<Registration>()));
}

bool Physics::paused() const {
    // Pauses overlap: the world runs again only when the last of them has ended.
    return std::ranges::any_of(pauses_, [](const auto& pause) { return pause->active; });
}

std::vector<Obstacle> Physics::obstacles() const {
    std::vector<Obstacle> found;
    for (const auto& state : bodies_) {
        if (!state->active || state->body->GetType() != b2_staticBody) continue;
        // The cast holds because `addBody` gives each body exactly one fixture, a polygon.
        const auto& polygon = *static_cast<const b2PolygonShape*>(state->body->GetFixtureList()->GetShape());
        Obstacle& obstacle = found.emplace_back(Obstacle{.shift = state->shift});
        for (const b2Vec2 corner : std::span(polygon.m_vertices, polygon.m_count)) {
            obstacle.corners.push_back(toUnits(state->body->GetWorldPoint(corner)));
        }
    }
    return found;
}

void Physics::step() {
    b2World& solver = world_->solver;
    for (const auto& state : bodies_) {
        // Before the erasing, which lets go of the pointer, and before the check for a pause, so
        // that bodies are cleared away even while the world stands still.
        if (!state->active) solver.DestroyBody(state->body);
    }
    std::erase_if(bodies_, [](const auto& state) { return !state->active; });
    if (bodies_.empty() || paused()) return;

    for (const auto& state : bodies_) followObject(*state);
    solver.SetGravity({gravity_.x, gravity_.y});
    // All objects have been followed by now, so both substeps start from bodies in their current
    // places.
    for (int i = 0; i < kSubsteps; ++i) solver.Step(kStepSeconds / kSubsteps, kVelocityIterations, kPositionIterations);
    for (const auto& state : bodies_) leadObject(*state);
}

} // namespace engine
