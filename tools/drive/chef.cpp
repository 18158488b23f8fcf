/*
 * Cooks by sending touches to the driver and waiting until the screen or the model shows their
 * effect. A food comes out of the fridge through `pick` or `take`, and `visit` then drags it to an
 * icon and waits for the station. A wait that runs out throws, so no later touch lands on the
 * wrong screen.
 */
#include "drive/chef.hpp"

#include <utility>

namespace pimbella::cooking {

void Chef::until(const std::function<bool()>& done, Millis limit) {
    if (!driver.waitUntil(done, limit)) throw std::runtime_error("waited in vain in " + driver.scene());
}

void Chef::settle(const std::function<Vec2()>& position) {
    // Needs five quiet checks in a row; a jump of 0.2 or more starts the count again. The first
    // check comes before any step, so something already at rest takes four steps.
    until([&, last = position(), still = 0]() mutable {
        still = distance(std::exchange(last, position()), position()) < 0.2F ? still + 1 : 0;
        return still > 4;
    });
}

void Chef::settle(const Food& food) {
    settle([&] { return food ? food->contentPosition() : Vec2{}; });
}

void Chef::settle(const drive::Query& query) {
    settle([&] { return driver.centreOf(query); });
}

Food Chef::pick(const std::string& name) {
    const float left = driver.app().gWideScreenCorrection;
    if (!fridgeOpen()) driver.tap({left + 60, centre.y});
    until([&] { return fridgeOpen(); });
    const std::string file = "food/" + name + ".png";
    // Looked up afresh on each call, because the wheel moves it: first for the distance to scroll,
    // then for the place to tap.
    const auto original = [&] { return driver.findAll({.file = file}).back().centre(); };
    driver.engine().input.wheel({left + 280, centre.y}, {0, centre.y - original().y});
    driver.tap(original());
    if (model.getObjects().empty()) throw std::runtime_error("the fridge gave no " + name);
    return model.getObjects().back();
}

Food Chef::take(const std::string& name) {
    Food food = pick(name);
    until([&] { return !fridgeOpen(); });
    settle(food);
    return food;
}

Vec2 Chef::gripOf(const Food& food) {
    Vec2 sum;
    for (const Vec2 point : food->pPolygonVertices) sum += point;
    return food->localToContent(sum / static_cast<float>(food->pPolygonVertices.size()));
}

void Chef::dropOnIcon(const Food& food, const std::string& icon) {
    const std::string file = "kitchen/" + icon + ".json";
    const float right = 2 * centre.x - driver.app().gWideScreenCorrection;
    // How far the finger is from the food's own position. Added to the target below, it lines up
    // the food with the icon, not the finger.
    const Vec2 grip = gripOf(food) - food->contentPosition();
    driver.down(gripOf(food));
    driver.move({right - 60, centre.y});
    // The finger stays down while the panel slides in; the icon's position is read only once the
    // panel's right edge has arrived.
    until([&] { return driver.find({.file = "actionsbackground"}).bounds.xMax <= right + 0.1F; });
    const Vec2 target = driver.find({.file = file}).object->contentPosition() + grip - Vec2{0, 50};
    driver.move(target);
    driver.up(target);
}

void Chef::visit(const Food& food, const std::string& icon, const char* station) {
    dropOnIcon(food, icon);
    driver.waitForScene(station);
}

void Chef::leaveStation() {
    driver.tap({.file = "backbutton"});
    driver.waitForScene(scene::kKitchen);
}

} // namespace pimbella::cooking
