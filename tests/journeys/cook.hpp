#pragma once

#include "drive/chef.hpp"

#include <gmock/gmock.h>

namespace pimbella::cooking {

/// A base of its own, so that the app is there before the chef.
struct KitchenApp {
    Driver running;
};

/// A test that begins in the kitchen.
struct Cook : testing::Test, private KitchenApp, Chef {
    /// From lifting the finger off a station's back button to its action.
    static constexpr Millis kLeavingTime = 1000ms;

    explicit Cook(LaunchOptions options = {}) : KitchenApp{Driver(inKitchen(std::move(options)))}, Chef(running) {
        driver.waitForScene(scene::kKitchen);
    }

    ~Cook() override { EXPECT_THAT(driver.log().missing, testing::IsEmpty()); }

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

    const Vec2 mouth = centre + Vec2{0, 70};

private:
    static LaunchOptions inKitchen(LaunchOptions options) {
        options.startScene = scene::kKitchen;
        return options;
    }
};

} // namespace pimbella::cooking
