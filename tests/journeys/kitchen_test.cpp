/*
 * Plays the cooking game's kitchen by touch: feeding, seasoning, the fridge, the limit on food
 * left lying about, tilting and the way to the cooking stations. The shared fixture supplies the
 * gestures and the model; food is held by handles that turn false once the object is destroyed,
 * which is how the tests see something eaten or thrown away. Two small fixtures change the launch
 * options for Android and for a simulator.
 */
#include "journeys/cook.hpp"

namespace pimbella::cooking {
namespace {

using KitchenJourney = Cook;

TEST_F(KitchenJourney, FruitIsEatenRawMeatIsRefusedAndPepperBurns) {
    EXPECT_TRUE(driver.sees({.file = "hand.json"}));
    const Food apple = take("apple");
    EXPECT_THAT(feed(apple), tastesGood());
    // Eating destroys the object, and the handle notices it.
    EXPECT_FALSE(apple);
    EXPECT_EQ(driver.log().played("crunch"), 1);

    const Food steak = take("steak");
    EXPECT_EQ(feed(steak), "no");
    // The count is still the one from the apple, so the refused steak made no biting sound.
    EXPECT_EQ(driver.log().played("crunch"), 1);
    // Dropped at the far left, the steak misses the table and is gone soon after.
    driver.drag(gripOf(steak), {40, centre.y});
    until([&] { return !steak; });

    const Food tomato = take("tomato");
    shakeBottle("pepper", 15);
    // A shake of 15 comes to 150 on the tomato, ten for each.
    EXPECT_EQ(amount(tomato, Property::Pepper), 150);
    EXPECT_EQ(feed(tomato), "hot");
}

TEST_F(KitchenJourney, SheTakesNothingWithHerMouthFull) {
    const Food apple = take("apple");
    driver.drag(gripOf(apple), centre + Vec2{-300, 150});
    const Food cheese = take("cheese");
    driver.drag(gripOf(cheese), mouth);
    // The apple is offered only once she is chewing the cheese, and in a quick 100ms drag, so that
    // it reaches her mouth before she has finished.
    until([&] { return mood() == "crunch"; });
    driver.drag(gripOf(apple), mouth, 100ms);
    reaction();
    // The cheese has been eaten and the apple is the only object left, so the second offer was
    // turned down without losing the food.
    EXPECT_THAT(model.getObjects(), testing::ElementsAre(apple.get()));
}

// On a 16:9 screen her hat comes closest to the shelf behind her.
TEST_F(KitchenJourney, HerHatLeavesThePlatesOnTheShelfInView) {
    const float platesBottom = driver.find({.file = "uppershelfplates"}).bounds.yMax;
    for (int step = 0; step < 30; ++step) { // one whole idle, in which she breathes and tilts her head
        EXPECT_GT(driver.find({.file = "character.json"}).bounds.yMin, platesBottom);
        driver.wait(200ms);
    }
}

TEST_F(KitchenJourney, TheFridgeOpensToALongSwipeAndClosesByItself) {
    const float hidden = fridge().xMin;
    // A swipe of 80 units springs back to the hidden position; the one of 120 further down opens
    // the door.
    driver.drag({60, 300}, {140, 300});
    settle({.file = "fridgebackground"});
    EXPECT_EQ(fridge().xMin, hidden);

    driver.drag({60, 300}, {180, 300});
    until([&] { return fridgeOpen(); });
    // The door must stay open for these 2.4 seconds and be shut again within the next one.
    driver.wait(2400ms);
    EXPECT_TRUE(fridgeOpen());
    until([&] { return fridge().xMin == hidden; }, 1s);
}

TEST_F(KitchenJourney, TheSeventhGroupThrowsOutTheFirst) {
    // Food picked within the same second of the device's clock forms one group, so the test waits
    // for the clock to change before it starts another.
    const auto nextSecond = [&] {
        const auto now = driver.engine().device.seconds();
        until([&] { return driver.engine().device.seconds() > now; });
    };
    pick("apple");
    nextSecond();
    // The destroyed apple leaves an empty group behind, which must not count towards the six
    // expected below.
    model.destroyObject(*model.getObjects().front());

    // Apple and kiwi share the first group. The loop adds a strawberry for each of groups 2 to 6,
    // which makes seven objects in six groups.
    const Food first[] = {pick("apple"), pick("kiwi")};
    for (int group = 2; group <= 6; ++group) {
        nextSecond();
        pick("strawberry");
    }
    EXPECT_EQ(model.getGroups().size(), 6U);
    nextSecond();
    // Six groups are still allowed, however much time passes.
    EXPECT_TRUE(first[0] && first[1]);
    pick("strawberry");
    until([&] { return !first[0] && !first[1]; }, 1s);
    // Seven objects and the last strawberry make eight; the first group took two of them away.
    EXPECT_EQ(model.getObjects().size(), 6U);
}

TEST_F(KitchenJourney, TiltingSlidesFoodAndPlateOffTheTableAndShakingThrowsFood) {
    const Food cheese = take("cheese");
    const auto plateX = [&] { return driver.centreOf({.file = "kitchen/plate"}).x; };
    // A slight tilt must not move the plate; only the stronger one below makes it slide.
    driver.tilt(0, 0.2F);
    driver.wait(1s);
    EXPECT_FLOAT_EQ(plateX(), centre.x);

    driver.tilt(0, 0.7F);
    until([&] { return driver.log().played("platebroken") == 1 && !cheese; });
    // Once the table is level again, a plate has to come back to the centre before food can be put
    // on it.
    driver.tilt(0, 0);
    until([&] { return std::abs(plateX() - centre.x) < 0.01F; });

    const Food apple = take("apple");
    const Vec2 before = apple->position();
    driver.shake();
    // The throw may also carry the apple off the table, so a vanished apple counts as thrown.
    until([&] { return !apple || distance(apple->position(), before) > 100; }, 1s);
}

TEST_F(KitchenJourney, ASecondFingersFoodSurvivesTheChangeOfScene) {
    driver.engine().input.setMultitouch(true);
    const Food held = take("cheese");
    driver.drag(gripOf(held), centre + Vec2{-350, 150});
    const Food late = take("apple");
    driver.drag(gripOf(late), centre + Vec2{-150, 200});
    const Food first = take("tomato");

    dropOnIcon(first, "pot");
    dropOnIcon(late, "grill");
    // The second finger picks up the cheese while the scene is already changing to the pot, and
    // lets go of it in the other scene.
    driver.down(gripOf(held), 2);
    driver.move({300, 250}, 2);
    driver.waitForScene(scene::kBoil);
    driver.move({10, 10}, 2);
    driver.up({10, 10}, 2);
    leaveStation();

    for (const Food& food : {held, late, first}) {
        settle(food);
        ASSERT_TRUE(food);
        // Whatever the change of scene interrupted, each food has to end up opaque, at full size
        // and no longer held.
        EXPECT_TRUE(food->alpha == 1 && food->xScale == 1 && !food->pDragging);
        EXPECT_GT(food->y, centre.y + 150) << "back on the table";
        // Only the tomato was really at the pot. The apple dropped on the grill came too late, and
        // the cheese never reached a station.
        EXPECT_EQ(amount(food) > 0, food == first);
    }
}

struct OnAndroid : Cook {
    OnAndroid() : Cook({.size = {1024, 768}, .platform = "Android"}) {}
};

TEST_F(OnAndroid, TheBackKeyLeavesAStationForTheMenuAndTheFoodGoes) {
    visit(take("potato"), "fryer", scene::kFry);
    driver.tap(centre + Vec2{0, 200});
    driver.back();
    driver.waitForScene(scene::kMainMenu);
    // Leaving for the menu empties the kitchen, and the checks below make sure that the station's
    // sound, its paused physics and its obstacles do not outlive it.
    EXPECT_THAT(model.getObjects(), testing::IsEmpty());
    EXPECT_FALSE(driver.engine().audio.isBusy(30));
    EXPECT_FALSE(driver.engine().physics.paused());
    EXPECT_THAT(driver.engine().physics.obstacles(), testing::IsEmpty());

    driver.tap({.item = "happycookingbutton"});
    driver.waitForScene(scene::kKitchen);
    // A fresh kitchen must work as usual after being left from inside a station.
    EXPECT_THAT(feed(take("apple")), tastesGood());
}

struct InASimulator : Cook {
    InASimulator() : Cook({.simulator = true}) {}
};

TEST_F(InASimulator, TheRedKnobTiltsTheTable) {
    const Vec2 knob = driver.centreOf({.kind = "circle"});
    driver.drag(knob, knob + Vec2{150, 0});
    // The knob's new position reaches the physics with the next frame.
    driver.step();
    EXPECT_EQ(driver.engine().physics.gravity(), (Vec2{10, 10}));
}

} // namespace
} // namespace pimbella::cooking
