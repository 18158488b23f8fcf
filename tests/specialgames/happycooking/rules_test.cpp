/*
 * Tests the cooking rules as plain calculations without a scene: taste, blending, slicing,
 * shaking, tilting and stirring. Tastes are partly random, so they are drawn many times and
 * compared as a set. Drink, ShakeDetector and Agitation keep state between calls, so their tests
 * feed them a sequence and check the answers along the way.
 */
#include "engine/base/polygon.hpp"
#include "specialgames/happycooking/bottle.hpp"
#include "specialgames/happycooking/food/drink.hpp"
#include "specialgames/happycooking/food/slicing.hpp"
#include "specialgames/happycooking/hub/tilt.hpp"
#include "specialgames/happycooking/stations/floating.hpp"

#include <gmock/gmock.h>

#include <set>

namespace pimbella::cooking {
namespace {

using enum TasteId;

TEST(Taste, TheFirstRuleThatHoldsDecides) {
    // Cooking time, pepper, salt, mayo, ketchup, mustard.
    const Limits limits{20, {{100, 100, 200, 30, 40, 50}}};
    // Amounts left out are zero. The order of the rules shows in the first case: a time of 19 is
    // below the minimum of 20 and gives No, although the pepper is over its limit too. Pepper of
    // 141 and 140 lie on either side of the border for Hot.
    const std::pair<CookingRecord, std::set<TasteId>> cases[] = {
        {{{19, 150}}, {No}},
        {{{20, 100, 140, 30, 40, 50}}, {Delicious, GoodTaste}},
        {{{20, 141, 150}}, {Hot}},
        {{{20, 140, 150}}, {BadTaste, Uneatable, Sour, StrangeTaste}},
        {{{120, 0, 141}}, {Uneatable}},
        {{{141}}, {Uneatable}},
        {{{140, 0, 0, 99}}, {BadTaste, Sour, StrangeTaste}},
        {{{50, 0, 0, 31}}, {BadTaste, StrangeTaste, Uneatable}},
        {{{50, 0, 0, 0, 41}}, {BadTaste, StrangeTaste, Uneatable}},
        {{{50, 0, 0, 0, 0, 51}}, {BadTaste, StrangeTaste, Uneatable}},
    };
    Random random(1);
    for (const auto& [record, expected] : cases) {
        std::set<TasteId> drawn;
        // At most four tastes are expected, so sixty draws give each of them ample chance to
        // appear, and the fixed seed makes the run repeatable.
        for (int i = 0; i < 60; ++i) drawn.insert(judgeTaste(record, limits, random));
        EXPECT_EQ(drawn, expected) << testing::PrintToString(record.amounts);
    }
}

TEST(Drink, HasTheMeanColourAndTheWorstTasteOnceMostIsBlended) {
    Drink drink;
    EXPECT_FALSE(drink.servedColor(0));
    drink.add({1, 0, 0}, Sour);
    // One portion against an argument of 1 is not enough, two are. The colour is then the mean, (1
    // + 0) / 2 = 0.5 for red and for blue.
    EXPECT_FALSE(drink.servedColor(1));
    drink.add({0, 0, 1}, Delicious);
    EXPECT_EQ(drink.servedColor(1), (Color{0.5F, 0, 0.5F}));
    EXPECT_EQ(drink.taste, Sour);
    drink.add({0, 0, 1}, No);
    EXPECT_EQ(drink.taste, No);
}

TEST(Slicing, CutsThroughFoodAndNeverThroughTheAirInAHollow) {
    const auto areas = [](const Outline& outline, Vec2 p, Vec2 q) {
        std::vector<long> found;
        if (const auto pieces = slice(outline, p, q)) {
            for (const Outline& piece : *pieces) found.push_back(std::lround(signedArea(piece)));
        }
        return found;
    };
    using testing::UnorderedElementsAre;
    const Outline square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    // The two points only give the direction. The cut runs on through the whole square and leaves
    // 30 * 100 and 70 * 100.
    EXPECT_THAT(areas(square, {30, 40}, {30, 41}), UnorderedElementsAre(3000, 7000));
    EXPECT_THAT(areas(square, {60, 20}, {40, 20}), UnorderedElementsAre(2000, 8000)) << "through the closing edge";
    // Each corner belongs to two edges but must count as one crossing.
    EXPECT_THAT(areas(square, {10, 10}, {20, 20}), UnorderedElementsAre(5000, 5000)) << "through two corners";
    EXPECT_THAT(areas(square, {30, 40}, {30, 40}), testing::IsEmpty());
    EXPECT_THAT(areas(square, {0, 120}, {50, 120}), testing::IsEmpty());

    Outline cup{{0, 0}, {20, 0}, {20, 80}, {80, 80}, {80, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (std::size_t start = 0; start < cup.size(); ++start) {
        std::ranges::rotate(cup, cup.begin() + 1);
        // The cup's area is 10000 - 60 * 80 = 5200. The stroke lies in the left wall, so only that
        // wall is cut, 20 * 50 = 1000, and the right one stays whole across the hollow. Rotating
        // the outline shows that the starting corner does not matter.
        EXPECT_THAT(areas(cup, {5, 50}, {15, 50}), UnorderedElementsAre(1000, 4200));
    }

    EXPECT_FALSE(isCrumb({{0, 0}, {40, 0}, {0, 25}}));
    // The area decides: 40 * 25 / 2 = 500 is still a piece, 487.5 is a crumb. The last triangle is
    // long but so thin that its area is only 45.
    EXPECT_TRUE(isCrumb({{0, 0}, {39, 0}, {0, 25}}));
    EXPECT_TRUE(isCrumb({{0, 0}, {90, 90}, {45, 46}}));
}

TEST(Bottles, AShakeIsAJoltAtTheEndOfAMoveDown) {
    // The first value must be clearly positive and the second must drop. 1 then -1 is too weak, 9
    // then 9 has no stop, and 0 then -9 has no move down before it.
    const std::tuple<float, float, bool> cases[] = {{10, -1, true}, {5, 0, true},  {1, -1, false},
                                                    {-9, 9, false}, {9, 9, false}, {0, -9, false}};
    for (const auto& [first, second, shaken] : cases) {
        ShakeDetector detector;
        EXPECT_FALSE(detector.shakenBy(first));
        EXPECT_EQ(detector.shakenBy(second), shaken) << first << " then " << second;
    }
}

TEST(Tilting, TurnsGravityOnlyBeyondASlightTilt) {
    EXPECT_EQ(tiltedGravity(20, 0.3F), (Vec2{0, 20}));
    // Past the slight range x is -20 * 0.5 and y is 20 * (1 - 0.5), so a full tilt leaves nothing
    // downwards.
    EXPECT_EQ(tiltedGravity(20, 0.5F), (Vec2{-10, 10}));
    EXPECT_EQ(tiltedGravity(50, -1), (Vec2{50, 0}));
}

TEST(Stirring, RoughensTheWaterForTenFrames) {
    Agitation water;
    EXPECT_EQ(water.nextLevel(), 1);
    for (int i = 0; i < 12; ++i) water.nextLevel();
    EXPECT_FLOAT_EQ(water.nextLevel(), 1 + 1.0F / 80);
    water.stir(200);
    for (int i = 0; i < 10; ++i) EXPECT_GT(water.nextLevel(), Agitation::kWild);
    EXPECT_LT(water.nextLevel(), 1.1F);
    // The level is capped at 8, however strong this stir is.
    water.stir(5000);
    EXPECT_EQ(water.nextLevel(), 8);
}

} // namespace
} // namespace pimbella::cooking
