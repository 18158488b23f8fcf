#pragma once

#include "drive/driver.hpp"
#include "specialgames/happycooking/objecthelper.hpp"

#include <gmock/gmock.h>

namespace pimbella::cooking {

using Food = Handle<FoodObject>;

/// A child in the kitchen, who does everything by touch.
struct Cook : testing::Test {
    /// From lifting the finger off a station's back button to its action.
    static constexpr Millis kLeavingTime = 1000ms;

    explicit Cook(LaunchOptions options = {}) : driver(inKitchen(std::move(options))) {
        driver.waitForScene(scene::kKitchen);
    }

    ~Cook() override { EXPECT_THAT(driver.log().missing, testing::IsEmpty()); }

    void until(const std::function<bool()>& done, Millis limit = 10s) {
        if (!driver.waitUntil(done, limit)) throw std::runtime_error("waited in vain in " + driver.scene());
    }

    /// Until it has not moved for a few frames.
    void settle(const std::function<Vec2()>& position) {
        until([&, last = position(), still = 0]() mutable {
            still = distance(std::exchange(last, position()), position()) < 0.2F ? still + 1 : 0;
            return still > 4;
        });
    }

    void settle(const Food& food) {
        settle([&] { return food ? food->contentPosition() : Vec2{}; });
    }

    void settle(const drive::Query& query) {
        settle([&] { return driver.centreOf(query); });
    }

    Box fridge() const { return driver.find({.file = "fridgebackground"}).bounds; }
    bool fridgeOpen() const { return fridge().xMin > -1; }

    /// A copy of a food from the fridge, as it appears.
    Food pick(const std::string& name) {
        if (!fridgeOpen()) driver.tap({60, centre.y});
        until([&] { return fridgeOpen(); });
        const std::string file = "food/" + name + ".png";
        const auto original = [&] { return driver.findAll({.file = file}).back().centre(); };
        driver.engine().input.wheel({280, centre.y}, {0, centre.y - original().y});
        driver.tap(original());
        return model.getObjects().back();
    }

    /// A food at rest on the table, in a group of its own.
    Food take(const std::string& name) {
        const Food food = pick(name);
        until([&] { return !fridgeOpen(); });
        settle(food);
        return food;
    }

    static Vec2 gripOf(const Food& food) {
        Vec2 sum;
        for (const Vec2 point : food->pPolygonVertices) sum += point;
        return food->localToContent(sum / static_cast<float>(food->pPolygonVertices.size()));
    }

    /// Carries a food to the right edge, where the stations panel opens, and drops it on an icon.
    void dropOnIcon(const Food& food, const std::string& icon) {
        const std::string file = "kitchen/" + icon + ".json";
        const Vec2 grip = gripOf(food) - food->contentPosition();
        driver.down(gripOf(food));
        driver.move({2 * centre.x - 60, centre.y});
        until([&] { return driver.find({.file = "actionsbackground"}).bounds.xMax <= 2 * centre.x; });
        const Vec2 target = driver.find({.file = file}).object->contentPosition() + grip - Vec2{0, 50};
        driver.move(target);
        driver.up(target);
    }

    void visit(const Food& food, const std::string& icon, const char* station) {
        dropOnIcon(food, icon);
        driver.waitForScene(station);
    }

    void leaveStation() {
        driver.tap({.file = "backbutton"});
        driver.waitForScene(scene::kKitchen);
    }

    void shakeBottle(const std::string& name, int times) {
        const std::string file = "uppershelf/" + name + ".png";
        std::vector<Vec2> path{driver.centreOf({.file = file}), {centre.x, 40}};
        for (int i = 0; i < times; ++i) path.insert(path.end(), {{centre.x, 200}, {centre.x, 140}});
        path.push_back({centre.x, 100});
        driver.stroke(path);
        settle({.file = file});
    }

    std::string mood() const { return driver.find({.file = "character.json"}).animation.value_or(""); }

    /// Her next reaction, once she has got over it.
    std::string reaction() {
        until([&] { return std::ranges::count(kTasteNames, mood()) > 0; });
        const std::string shown = mood();
        until([&] { return mood() == "idle"; });
        return shown;
    }

    std::string feed(const Food& food) {
        settle(food);
        driver.drag(gripOf(food), mouth);
        return reaction();
    }

    static double amount(const Food& food, Property property = Property::CookingTime) {
        return (*food->pCookingData)[property];
    }

    static auto tastesGood() { return testing::AnyOf("delicious", "goodtaste"); }

    Driver driver;
    ObjectHelper& model = driver.app().runState<ObjectHelper>();
    const Vec2 centre = driver.engine().screen.centre();
    const Vec2 mouth = centre + Vec2{0, 70};

private:
    static LaunchOptions inKitchen(LaunchOptions options) {
        options.startScene = scene::kKitchen;
        return options;
    }
};

} // namespace pimbella::cooking
