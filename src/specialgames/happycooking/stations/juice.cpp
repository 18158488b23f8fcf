#include "specialgames/happycooking/stations/juice.hpp"

#include "engine/display/shapes.hpp"
#include "specialgames/happycooking/dice.hpp"

namespace pimbella::cooking {

namespace {

// From the centre of the screen.
constexpr Wall kJar[] = {
    {{30, 100}, {-145, -20}, -9}, {{30, 100}, {-119, 78}, -17}, {{30, 90}, {-80, 140}, -65}, {{80, 30}, {-7, 160}},
    {{30, 90}, {65, 140}, 65},    {{30, 100}, {96, 78}, 15},    {{30, 100}, {115, -20}, 9},
};
/// From the top of those up to the rim, or juice would pass through the glass.
constexpr Wall kNeck[] = {{{30, 100}, {-160, -115}, -9}, {{30, 100}, {130, -115}, 9}};
constexpr Wall kLid{{340, 30}, {-15, -155}};
constexpr Wall kBlade{{5, 150}, {-7, 90}};
constexpr float kSpoutY = 100;

constexpr float kBladeReach = 40;
constexpr float kBladeSpeed = 5;
/// A solid blade would sweep the middle of the jar dry.
constexpr float kStirring = 0.11F;

constexpr float kAreaPerDrop = 100;
constexpr Millis kBetweenDrops = 25ms;
/// The area of a well filled jar. Juice beyond that is packed closer, so that it does not brim over at rest.
constexpr float kCapacity = 42000;

LiquidOptions liquidOn(const Screen& screen) {
    return {.fluid = {.radius = 6, .colorMixing = 0.01F, .stirring = kStirring, .region = screen.bounds().grown(50)},
            .picture = imagePath("liquidparticle.png"),
            .pictureRadius = 8};
}

} // namespace

Juice::Juice(Engine& engine)
    : Group(engine), liquid(add<Liquid>(liquidOn(engine.screen))), bladeX(engine.screen.centre().x + kBlade.at.x) {
    liquid.fluid.setCapacity(kCapacity);
    for (const Wall& wall : kJar) addWall(*this, wall, engine.screen.centre());
    for (const Wall& wall : kNeck) addWall(*this, wall, engine.screen.centre());
}

void Juice::setCovered(bool covered) {
    if (!covered) lid.remove();
    if (covered && !lid) lid = addWall(*this, kLid, engine().screen.centre());
}

void Juice::spout(Color color, float area) {
    const auto drops = static_cast<int>(std::lround(area / kAreaPerDrop));
    if (drops == 0) return;
    const auto addDrop = [this, color] {
        const Dice dice{engine().random};
        const Vec2 at = engine().screen.centre() + Vec2{dice(-34, 35), kSpoutY};
        liquid.fluid.add(at, {dice(-19, 20), -dice(1, 20)}, color);
    };
    every(kBetweenDrops, addDrop, drops);
}

void Juice::startBlade() {
    stopBlade();
    const Vec2 centre = engine().screen.centre();
    blade = addWall(*this, {kBlade.size, {bladeX, centre.y + kBlade.at.y}});
    blade->everyFrame([this, centre, direction = 1.0F]() mutable {
        const float wanted = bladeX + direction;
        blade->x = bladeX = std::clamp(wanted, centre.x - kBladeReach, centre.x + kBladeReach);
        if (bladeX != wanted) direction = bladeX > centre.x ? -kBladeSpeed : kBladeSpeed;
    });
}

} // namespace pimbella::cooking
