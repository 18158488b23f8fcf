/*
 * Draws elapsed time as a wedge that is rebuilt on every frame from the clock, so slow frames do
 * not make it lag. start() goes through reset(), which ends an earlier run, and the run ends
 * itself once the circle is full.
 */
#include "core/libs/instructions/countdown.hpp"

namespace pimbella {

namespace {
constexpr Size kDialSize{261, 263};
constexpr float kRadius = 100;
constexpr Color kWedgeColor = Color::hex(0xc31e8d);
constexpr int kFullTurn = 360;
} // namespace

CountdownHint::CountdownHint(Engine& engine, std::optional<Vec2> at) : Hint(engine) {
    moveTo(at.value_or(engine.screen.centre()));
    addPicture("cowntdownback.png", kDialSize);
    // Added between the two pictures, so that the wedge lies over the back and under the front.
    wedgeLayer = &addGroup();
    addPicture("cowntdownfront.png", kDialSize);
    visible = true;
}

void CountdownHint::start(Millis totalTime) {
    reset(totalTime);
    began = clock().now();
    running = everyFrame([this] { redraw(); });
}

void CountdownHint::reset(Millis totalTime) {
    // At least 1 ms, because redraw() divides by it.
    total = std::max(totalTime, 1ms);
    running.cancel();
    wedgeLayer->removeChildren();
}

void CountdownHint::redraw() {
    // For example, 250 ms out of 1000 give 250 * 360 / 1000 = 90 degrees.
    const auto degrees = (clock().now() - began) * kFullTurn / total; // the whole ones that have passed
    wedgeLayer->removeChildren();
    if (degrees >= kFullTurn) {
        running.cancel();
        wedgeLayer->addCircle(kRadius, {}, kWedgeColor);
        return;
    }
    // The centre, and a point of the rim for each whole degree from the top, clockwise.
    std::vector<Vec2> wedge{{}};
    for (int i = 1; i <= degrees; ++i) wedge.push_back(Vec2::polar(kRadius, static_cast<float>(i - 1 - 90)));
    wedgeLayer->addPolygon(wedge, Box::around(wedge).centre()).fill.color = kWedgeColor;
}

} // namespace pimbella
