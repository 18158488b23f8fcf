/*
 * Drops a crate onto a wide static floor and checks where it rests, how it is pulled, tweened and
 * paused, and that odd shapes still make working bodies. The fixture gives bodies to two stage
 * rectangles; time passes in wait(), and results are read from the rectangles' own positions. The
 * last test calls the hull reduction directly.
 */
#include "engine/base/polygon.hpp"
#include "engine/display/shapes.hpp"
#include "engine/physics/hull.hpp"
#include "engine/testengine.hpp"

namespace engine {
namespace {

struct PhysicsWorld : TestEngine {
    PhysicsWorld() {
        physics.setGravity({0, 20});
        physics.addBody(floor, {.type = BodyType::Static, .bounce = 0});
    }

    Physics& physics = engine.physics;
    Rect& floor = stage.addRect({2000, 100}, {0, 350});
    Rect& crate = stage.addRect({40, 40});
    Body body = physics.addBody(crate, {.bounce = 0});
};

TEST_F(PhysicsWorld, ABodyFallsAtThirtyUnitsToTheMetreAndFeelsGravityEvenAfterALongRest) {
    wait(500ms);
    // Half a second at 20 metres per second squared is 0.5 * 20 * 0.25 = 2.5 m, or 75 units.
    EXPECT_NEAR(crate.y, 75, 4);
    wait(5s);
    // The floor's top is at 350 - 50 = 300 and half the crate is 20, hence 280.
    EXPECT_NEAR(crate.y, 280, 1);

    physics.setGravity({15, 5});
    wait(1s);
    EXPECT_GT(crate.x, 150);
}

TEST_F(PhysicsWorld, BodiesAndJointsGoWithTheirObjects) {
    wait(2s);
    floor.remove();
    wait(1s);
    EXPECT_GT(crate.y, 500);

    body.grab(crate.position());
    crate.remove();
    EXPECT_FALSE(body);
    // The body went with its crate, so this and the calls below must have no effect.
    body.pullTo({5, 5});
    wait(100ms);
    body.letGo();
    body.applyImpulse({1, 1});
}

TEST_F(PhysicsWorld, AJointPullsABodyUntilItLetsGoButNotThroughAWall) {
    body.setFixedRotation(true);
    // Held 15 to the right of its centre, the crate keeps that offset: a target at 215 brings its
    // centre to 200.
    body.grab({15, 0});
    body.pullTo({215, 100});
    wait(1s);
    EXPECT_LT(distance(crate.position(), {200, 100}), 2);
    EXPECT_EQ(crate.rotation, 0);

    body.pullTo({215, 900});
    wait(1s);
    EXPECT_NEAR(crate.y, 280, 2);
    body.pullTo({215, 0});
    wait(1s);
    body.letGo();
    wait(2s);
    EXPECT_NEAR(crate.y, 280, 1);
}

TEST_F(PhysicsWorld, ATweenMovesABodyAndAPauseEndsWithItsOwner) {
    {
        Owner pauser;
        physics.pause(pauser);
        crate.tween({.x = 300, .time = 200ms});
        // Raises the floor's top to 200, so the crate lands at 180 once pauser leaves its scope
        // and the pause ends.
        floor.y -= 100;
        wait(1s);
        EXPECT_THAT(crate.position(), IsAt(Vec2{300, 0}));
    }
    wait(2s);
    EXPECT_LT(distance(crate.position(), {300, 180}), 1);
}

TEST_F(PhysicsWorld, NoShapeIsTooDegenerateForABody) {
    std::vector<std::vector<Vec2>> shapes = {
        {{3, 3}},
        {{1, 1}, {1, 1}, {1, 1}},
        {{-50, -50}, {0, 0}, {50, 50}},
        {{-80, 0}, {80, 0}, {0, 0.001F}},
        {{0, 0}, {0.01F, 0}, {0, 0.01F}},
        {{NAN, 0}, {INFINITY, 1}, {9, 9}},
    };
    for (int i = 0; i < 300; ++i) {
        const Vec2 extent{std::pow(10.0F, engine.random.real(-3, 2)), std::pow(10.0F, engine.random.real(-3, 2))};
        const Transform slanted = Transform::placed({}, engine.random.real(0, 360), extent);
        for (Vec2& point : shapes.emplace_back(engine.random.between(3, 40))) {
            point = slanted.apply(Vec2{engine.random.real(-1, 1), engine.random.real(-1, 1)});
        }
    }
    crate.remove();
    for (const auto& shape : shapes) {
        Rect& object = stage.addRect({1, 1}, {0, 150});
        physics.addBody(object, {.shape = shape});
        wait(1s);
        // Above 150 shows that the object fell, below 340 that the floor, whose top is at 300,
        // stopped it.
        EXPECT_THAT(object.y, testing::AllOf(testing::Gt(150), testing::Lt(340)));
        object.remove();
    }
}

TEST(SolidHull, KeepsTheCornersOfAStraightCut) {
    std::vector<Vec2> half;
    // Gives 46 points on a half circle. Its flat side joins the first and the last, so losing
    // either would cut a corner off the straight edge.
    for (int degrees = 0; degrees <= 180; degrees += 4) half.push_back(Vec2::polar(60, static_cast<float>(degrees)));
    const std::vector<Vec2> hull = solidHull(half);
    EXPECT_EQ(hull.size(), kMostCorners);
    EXPECT_THAT(hull, testing::IsSupersetOf({half.front(), half.back()}));
    EXPECT_GT(signedArea(hull), 0.95F * signedArea(half));
}

} // namespace
} // namespace engine
