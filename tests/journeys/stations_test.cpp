/*
 * Plays the cooking stations through the driver, with taps, drags and timed waits, and checks what
 * a visit does to food: its amount, picture, taste or loss. A typical journey takes a food, visits
 * a station with it, works there, leaves, and then reads the amount or feeds the food to see the
 * reaction. Amounts last from one visit to the next, so a later visit starts from what the earlier
 * one left. A Food turns false once its object is gone, which is what the tests that destroy food
 * wait for.
 */
#include "engine/physics/liquid.hpp"
#include "journeys/cook.hpp"
#include "specialgames/happycooking/sceneparams.hpp"

namespace pimbella::cooking {
namespace {

// The gestures aim at fixed offsets from the centre, so they hold only while the stations keep
// their layout.
struct StationJourney : Cook {
    /// Leaves so that the food has been in the station this long in all.
    void leaveAfter(Millis time) {
        // Food also cooks while the scene fades in and while it is being left, so both are taken
        // off the wait. The time must therefore be longer than the two together.
        driver.wait(time - kSceneFade - kLeavingTime);
        leaveStation();
    }

    // The first tap lowers the basket and the second, at the same point, raises it. Settling at
    // the end lets the next dip start from a basket at rest.
    void dipBasket(Millis time) {
        driver.tap(centre + Vec2{0, 200});
        driver.wait(time);
        driver.tap(centre + Vec2{0, 200});
        settle({.file = "basketfront"});
    }

    // Keeps the button pressed until the condition holds, for at most 30 seconds, so the condition
    // must be one that blending itself brings about.
    void blendUntil(const std::function<bool()>& done) {
        const Vec2 button = driver.centreOf({.file = "mixerbuttonoff"});
        driver.down(button);
        until(done, 30s);
        driver.up(button);
    }

    /// Drags a food from the tray into the station.
    void fetch(const Food& food) { driver.drag(gripOf(food), centre - Vec2{0, 100}); }

    // The glass can be given only once its liquid has risen to full height, a yScale of 1. The
    // reaction is read before checking that the glass is gone.
    std::string giveGlass() {
        until([&] { return driver.find({.file = "liquidfront"}).object->yScale == 1; });
        driver.drag(driver.centreOf({.file = "glassfront"}), mouth);
        const std::string shown = reaction();
        EXPECT_FALSE(driver.sees({.file = "glassfront"}));
        return shown;
    }
};

TEST_F(StationJourney, BoilingAddsFiveASecondAndAgainOnEveryVisit) {
    const Food potato = take("potato");
    visit(potato, "pot", scene::kBoil);
    EXPECT_FALSE(driver.app().gBackButton->visible);
    EXPECT_TRUE(driver.engine().audio.isPlaying(30));
    // Two shakes must leave 20 salt, so each one counts for 10.
    shakeBottle("salt", 2);
    leaveStation();
    EXPECT_TRUE(driver.app().gBackButton->visible);
    EXPECT_FALSE(driver.engine().audio.isBusy(30));
    EXPECT_EQ(amount(potato, Property::Salt), 20);
    EXPECT_EQ(feed(potato), "no");

    // The first visit has already cooked the potato a little, so only the gain of the second is
    // measured. Ten seconds at 5 each make 50; the 0.3 s on top must not show, as 51.5 would fail.
    const double before = amount(potato);
    visit(potato, "pot", scene::kBoil);
    leaveAfter(10300ms);
    EXPECT_NEAR(amount(potato) - before, 50, 0.5);
    EXPECT_EQ(potato->picture().file, inTemporary("temptext2.png"));
    EXPECT_THAT(feed(potato), tastesGood());
}

TEST_F(StationJourney, HardStirringThrowsFoodOutOfThePot) {
    const Food egg = take("egg");
    visit(egg, "pot", scene::kBoil);
    // Boiling this long must not destroy the egg by itself, or the stirring below would prove
    // nothing.
    driver.wait(21s);
    ASSERT_TRUE(egg);
    const Vec2 spoon = driver.centreOf({.file = "spoon"});
    driver.down(spoon);
    until(
        [&, side = 1.0F]() mutable {
            // The side flips at each poll, so the spoon jumps from 400 left of its start to 400
            // right of it and back. The lambda is mutable because it keeps the side between calls.
            driver.move(spoon + Vec2{(side = -side) * 400, 0});
            return !egg;
        },
        60s);
    EXPECT_EQ(driver.log().played("fiu"), 1);
    EXPECT_EQ(driver.centreOf({.file = "spoon"}).y, spoon.y);
}

TEST_F(StationJourney, FryingAddsTenASecondOnlyToWhatWentDownWithTheBasket) {
    const Food fish = take("fish");
    visit(fish, "fryer", scene::kFry);
    settle(fish);
    dipBasket(3s);
    dipBasket(3s);
    // Six seconds at ten each would be 60, so about 0.3 s of each dip does not count. The 3 s that
    // follow with the basket up must add nothing.
    EXPECT_NEAR(amount(fish), 54, 1);
    leaveAfter(3s);
    const double fried = amount(fish);
    EXPECT_NEAR(fried, 54, 1);

    settle(fish);
    const Food sausage = take("sausage");
    visit(sausage, "fryer", scene::kFry);
    // The basket goes down with the sausage alone. The fish is dropped in afterwards and must keep
    // its amount, though it spends the same ten seconds in the fryer.
    driver.tap(centre + Vec2{0, 200});
    fetch(fish);
    driver.wait(10s);
    leaveStation();
    EXPECT_EQ(amount(sausage), 100);
    EXPECT_EQ(amount(fish), fried);

    settle(sausage);
    EXPECT_THAT(feed(fish), tastesGood());
}

TEST_F(StationJourney, GrillingAddsFourASecondAndInTheEndBurns) {
    const Food steak = take("steak");
    visit(steak, "grill", scene::kGrill);
    leaveAfter(10300ms);
    EXPECT_NEAR(amount(steak), 40, 0.5);
    EXPECT_THAT(feed(steak), tastesGood());

    const Food corn = take("corn");
    visit(corn, "grill", scene::kGrill);
    // The visit returns after the fade, but the corn has been grilling since the fade began, so
    // the start is moved back by that much.
    const Millis start = driver.now() - kSceneFade;
    // The drag aims far beyond the pan. The corn must follow it by more than 60 but stop short of
    // 230.
    driver.drag(gripOf(corn), {50, centre.y + 200}, 1s);
    EXPECT_THAT(corn->x - centre.x, testing::AllOf(testing::Lt(-60), testing::Gt(-230))) << "held by the pan's rim";
    until([&] { return !corn; }, 40s);
    EXPECT_NEAR((driver.now() - start) / 1ms, 31500, 1100);
    leaveStation();
}

TEST_F(StationJourney, TheMicrowaveAddsTenASecondAndInTheEndBurstsFood) {
    const Vec2 start = centre + Vec2{348, 230};
    const Vec2 minus = start - Vec2{0, 80};
    const Vec2 plus = start - Vec2{0, 160};
    const Food drumstick = take("drumstick");
    visit(drumstick, "microwave", scene::kMicrowave);
    // After this tap the timer must stand at ten seconds, as the display shows again once the door
    // has opened. Ten seconds at ten each give the 100 checked below.
    driver.tap(minus);
    driver.tap(start);
    driver.waitFor({.text = "00:01"});
    driver.waitFor({.file = "openeddoor"});
    EXPECT_TRUE(driver.sees({.text = "00:10"}));
    leaveStation();
    EXPECT_EQ(amount(drumstick), 100);
    EXPECT_EQ(drumstick->picture().file, foodFile("drumstick.png"));
    EXPECT_THAT(feed(drumstick), tastesGood());

    const Food egg = take("egg");
    visit(egg, "microwave", scene::kMicrowave);
    for (int i = 0; i < 6; ++i) driver.tap(plus);
    EXPECT_TRUE(driver.sees({.text = "01:00"}));
    driver.tap(start);
    // At 00:44 of a minute the egg has had 16 seconds and must still be whole; it then has 4 more
    // in which to burst.
    driver.waitFor({.text = "00:44"}, 20s);
    ASSERT_TRUE(egg);
    until([&] { return !egg; }, 4s);
    EXPECT_EQ(driver.log().played("splat"), 1);
}

TEST_F(StationJourney, ADrinkTakesItsColourAndTasteToTheGlass) {
    const Food waiting = take("cheese");
    driver.drag(gripOf(waiting), centre + Vec2{-350, 150});
    const Food banana = take("banana");
    driver.drag(gripOf(banana), centre + Vec2{-150, 200});
    const Food strawberry = take("strawberry");
    const Vec2 place = waiting->position();
    // Worked out beforehand, because blending destroys both foods. The drink must have the colour
    // halfway between them, of which the green part is compared.
    const Color mixed = lerp(*banana->pXML.color, *strawberry->pXML.color, 0.5F);

    visit(strawberry, "mixer", scene::kMix);
    driver.drag(driver.centreOf({.file = "mixertop"}), centre);
    fetch(banana);
    blendUntil([&] { return !banana && !strawberry; });
    EXPECT_EQ(driver.log().played("splat"), 0) << "the lid is on";
    leaveStation();
    EXPECT_LT(distance(waiting->position(), place), 2) << "what stayed in the tray lies where it lay";
    EXPECT_NEAR(driver.find({.file = "liquidfront"}).fill->g, mixed.g, 0.001F);
    EXPECT_THAT(giveGlass(), tastesGood());

    visit(waiting, "mixer", scene::kMix);
    // This time the lid is not put on, so it must splat. The count was still 0 after the first
    // drink, so any splat comes from the cheese.
    blendUntil([&] { return !waiting && driver.log().played("splat") > 0; });
    leaveStation();
    EXPECT_THAT(giveGlass(), testing::AnyOf("badtaste", "uneatable", "strangetaste"));
}

TEST_F(StationJourney, AGlassLeftWhileFillingIsFullOnReturnAndBreaksOffTheTable) {
    const Food spare = take("cheese");
    driver.drag(gripOf(spare), centre + Vec2{-350, 150});
    const Food kiwi = take("kiwi");
    visit(kiwi, "mixer", scene::kMix);
    blendUntil([&] { return !kiwi; });
    leaveStation();
    // A visit to another station passes the time while the glass fills. It needs a second food,
    // since the kiwi has been blended.
    visit(spare, "knife", scene::kCut);
    leaveStation();
    // Read at once, without the wait that giveGlass has, so the glass must already be full on
    // return.
    EXPECT_EQ(driver.find({.file = "liquidfront"}).object->yScale, 1);

    driver.tilt(0, -0.8F);
    until([&] { return driver.log().played("glassbroken") == 1; });
    EXPECT_FALSE(driver.sees({.file = "glassfront"}));
}

TEST_F(StationJourney, TwoThousandDropsRestInTheJar) {
    const Food apple = take("apple");
    // With the first apple this makes 16 in the same group, whose id is then handed straight to
    // the mixer scene.
    for (int i = 0; i < 15; ++i) model.addObjectToCollection(model.createObject(*apple->parent(), *apple));
    driver.gotoScene(scene::kMix, StationParams{&model, apple->pGroupId});
    // A reference to the live fluid, so its size grows while the button is held.
    const Fluid& juice = static_cast<Liquid&>(*driver.find({.kind = "liquid"}).object).fluid;
    blendUntil([&] { return juice.size() >= 2000; });
    driver.wait(4s);
    // Blending may stop a little above 2000 drops, so only that surplus may lie outside this box
    // after the rest.
    const Box jar = Box::centred({300, 280}, centre + Vec2{-15, 10});
    EXPECT_GE(std::ranges::count_if(juice.positions(), [&](Vec2 drop) { return jar.contains(drop); }), 2000);
}

TEST_F(StationJourney, EveryStationOpensWithoutFoodOrParams) {
    // Each station but the last is left by going straight to the next, so obstacles that any of
    // them failed to remove would show in the final count.
    for (const char* station :
         {scene::kBoil, scene::kCut, scene::kFry, scene::kGrill, scene::kMicrowave, scene::kMix}) {
        driver.gotoScene(station);
        driver.waitForScene(station);
        driver.drag(centre + Vec2{0, 240}, centre, 700ms);
    }
    leaveStation();
    EXPECT_EQ(driver.engine().physics.obstacles().size(), 2U) << "the kitchen's floor and ceiling";
}

} // namespace
} // namespace pimbella::cooking
