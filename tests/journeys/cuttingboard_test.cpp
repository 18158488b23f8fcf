/*
 * Cuts food on the board, from one halved apple to about a thousand random swipes. Tests bring
 * food from the kitchen to the station, cut it with a drag or with swipeAndCheck, and read the
 * outcome from the model's list of foods. swipeAndCheck compares that list before and after the
 * stroke and checks the geometry of the two new pieces itself, so callers only need to know
 * whether a cut happened.
 */
#include "engine/base/polygon.hpp"
#include "journeys/cook.hpp"
#include "specialgames/happycooking/sceneparams.hpp"

namespace pimbella::cooking {
namespace {

struct CuttingBoard : Cook {
    /// Where the middle of the food's whole picture lies on screen.
    static Vec2 pictureCentre(const FoodObject& food) {
        // The fill offset is a share of the scaled picture, so scale and size turn it into screen
        // units. A cut must leave this point where it was, since each piece shows its part of one
        // picture.
        return food.position() - Vec2{food.fillOffset.x * food.fillScale.x * food.width(),
                                      food.fillOffset.y * food.fillScale.y * food.height()};
    }

    Bitmap lookOf(const Food& food) const { return driver.engine().screen.capture(*food, food->localBounds(), 1); }

    static double difference(const Bitmap& a, const Bitmap& b) {
        double sum = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            // Weighting green by alpha makes transparent pixels count as black, whatever colour
            // they hold. The mean runs from 0 to 255, and b needs at least as many pixels as a.
            sum += std::abs(a.pixels[i].g * a.pixels[i].a - b.pixels[i].g * b.pixels[i].a) / 255.0;
        }
        return sum / static_cast<double>(a.pixels.size());
    }

    /// Draws a finger across a point, with no time passing, until something has been cut. Tells whether it was.
    bool swipeAndCheck(Vec2 through, Vec2 stride) {
        const Foods before = model.getObjects();
        // Backs off by whole strides, at least 200 units, so that the finger later lands on the
        // point itself. A stride of {0, 5} gives 40 steps.
        Vec2 finger = through - stride * std::ceil(200 / stride.length());
        if (driver.engine().input.objectsAt(finger).front()->listens()) return false;
        driver.down(finger);
        // The dot product measures travel along the stride, so a stroke that cuts nothing ends 200
        // units past the point: with {0, 5}, after 80 moves.
        while (model.getObjects() == before && dot(finger - through, stride) < 200 * stride.length()) {
            driver.move(finger += stride);
        }
        driver.cancel(finger);

        const auto cut = std::ranges::find_if(before, [](const FoodObject* food) { return food->removed(); });
        if (cut == before.end()) return false;
        const Foods after = model.getObjects();
        EXPECT_EQ(after.size(), before.size() + 1);
        float area = 0;
        // The new pieces are expected at the end of the list. Neither may be wound the other way
        // round, and -0.5 leaves room for rounding.
        for (const FoodObject* piece : std::span(after).last(2)) {
            EXPECT_LT(distance(pictureCentre(*piece), pictureCentre(**cut)), 0.05F) << piece->pXML.id;
            EXPECT_GT(signedArea(piece->pPolygonVertices), -0.5F) << piece->pXML.id;
            area += signedArea(piece->pPolygonVertices);
        }
        EXPECT_NEAR(area, signedArea((*cut)->pPolygonVertices), 1);
        return true;
    }
};

TEST_F(CuttingBoard, AnAppleIsDraggedHalvedSeasonedAndEaten) {
    const Food apple = take("apple");
    visit(apple, "knife", scene::kCut);
    settle(apple);
    driver.drag(gripOf(apple), gripOf(apple) + Vec2{-150, -20}, 1s);
    settle(apple);
    EXPECT_LT(apple->x, centre.x - 100);

    const Vec2 middle = apple->position();
    driver.drag(middle - Vec2{0, 150}, middle + Vec2{0, 150});
    const Foods halves = model.getObjects();
    ASSERT_EQ(halves.size(), 2U);
    const Food half = halves.front();
    settle(half);
    // Distance between the centres less half of each width: halves 100 wide with centres 112 apart
    // leave 12.
    const float gap = std::abs(halves[0]->x - halves[1]->x) - (halves[0]->width() + halves[1]->width()) / 2;
    EXPECT_NEAR(gap, 12, 6) << "wider than the brush, so that the cut shows";
    EXPECT_NEAR(half->contentBounds().yMax, centre.y + 190, 6) << "it rests on the board";

    shakeBottle("salt", 1);
    EXPECT_EQ(amount(half, Property::Salt), 20) << "the pieces share one record";
    const Bitmap before = lookOf(half);
    leaveStation();
    EXPECT_EQ(half->picture().file.root, Root::Temporary);
    for (int i = 0; i < 10; ++i) model.createNewTexture(*half);
    EXPECT_LT(difference(before, lookOf(half)), 2) << "baking again and again does not wear the picture out";
    EXPECT_EQ(amount(half), 0);
    EXPECT_THAT(feed(half), tastesGood());
}

TEST_F(CuttingBoard, ACrumbStillInTheAirDoesNotComeBackToTheTable) {
    const Food apple = take("apple");
    visit(apple, "knife", scene::kCut);
    settle(apple);
    driver.tap({.file = "backbutton"});
    driver.wait(kLeavingTime - 200ms);
    // With 200 ms left before the station closes, this slices a strip at most 6 units wide off the
    // right edge, small enough to be a crumb.
    ASSERT_TRUE(swipeAndCheck({apple->contentBounds().xMax - 6, apple->y}, {0, 5}));
    ASSERT_EQ(std::ranges::count_if(model.getObjects(), [](auto* piece) { return isCrumb(piece->pPolygonVertices); }),
              1);
    driver.waitForScene(scene::kKitchen);
    EXPECT_EQ(model.getObjects().size(), 1U);
}

TEST_F(CuttingBoard, AThousandSwipesLeaveEveryPieceWithItsPartOfThePicture) {
    const std::vector<CatalogueItem> catalogue = readCatalogue(driver.engine().files);
    driver.gotoScene(scene::kCut);
    Random random(5);
    int cuts = 0;
    for (const CatalogueItem& item : catalogue) {
        driver.gotoScene(scene::kKitchen);
        FoodObject* whole = model.createObject(driver.engine().stage, item);
        ASSERT_NE(whole, nullptr);
        model.addObjectToCollection(*whole);
        driver.gotoScene(scene::kCut, StationParams{&model, whole->pGroupId});
        driver.waitForScene(scene::kCut);

        // The inclusive bound makes up for the rounded division: 30 foods would get 34 swipes
        // each, 1020 in all.
        for (std::size_t swipe = 0; swipe <= 1000 / catalogue.size() && !model.getObjects().empty(); ++swipe) {
            const Foods pieces = model.getObjects();
            // Taking the wider of two random picks favours large pieces over slivers.
            const FoodObject& target =
                *std::ranges::max(std::array{random.pick(pieces), random.pick(pieces)}, {}, &FoodObject::width);
            const Vec2 through = target.contentBounds().pointAt({random.real(), random.real()});
            const float speed = random.real(2, 60);
            cuts += swipeAndCheck(through, Vec2::polar(speed, random.real(0, 360))) ? 1 : 0;
            driver.wait(100ms);
        }
        driver.wait(1s);
        for (FoodObject* piece : model.getObjects()) {
            EXPECT_LT(piece->contentBounds().yMax, centre.y + 240) << item.id << " sank";
            model.destroyObject(*piece);
        }
    }
    RecordProperty("cuts", cuts);
    // A swipe can miss or start on a piece; without this floor the test could pass having cut
    // almost nothing.
    EXPECT_GT(cuts, 400);
}

} // namespace
} // namespace pimbella::cooking
