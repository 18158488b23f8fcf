/*
 * Checks the carousel on screen and, without any app, the ring that turns it. `show` fills a fresh
 * set of cards and hands them to the one carousel, which remembers its choice from one showing to
 * the next. Cards are placed and the selection is known only after a step.
 */
#include "core/libs/circularscroll.hpp"
#include "core/smallapp.hpp"

namespace pimbella {
namespace {

constexpr Vec2 kMiddle{667, 375};

struct Carousel : SmallApp {
    Group* show(int count) {
        std::vector<CarouselItem> items;
        cards.clear();
        for (int i = 0; i < count; ++i) {
            Group& card = *cards.emplace_back(&view.addGroup());
            card.addRect({520, 275});
            items.push_back({&card, std::to_string(i), [this](const Tap&) { ++chosen; }});
        }
        return carousel.init(view, std::move(items), kMiddle);
    }

    Group& view = blankScreen();
    CircularScroll& carousel = app().runState<CircularScroll>();
    std::vector<Group*> cards;
    int chosen = 0;
};

TEST_F(Carousel, ItemsShrinkAndFadeAlongTheRing) {
    // Two items are too few for a ring.
    EXPECT_EQ(show(2), nullptr);
    show(3);
    EXPECT_EQ(carousel.getSelectedItemId(), std::nullopt);
    driver.step();
    EXPECT_EQ(carousel.getSelectedItemId(), "0");
    // The cards are 120 degrees apart on a radius of 600: 600 * sin(120) = 519.6. Alpha is 1 - 120
    // / 180 = 1/3 and the scale is its square, 1/9.
    EXPECT_NEAR(cards[1]->x, 519.6, 0.1);
    EXPECT_NEAR(cards[2]->x, -519.6, 0.1);
    EXPECT_NEAR(cards[1]->xScale, 1.0 / 9, 1e-4);
    EXPECT_NEAR(cards[2]->alpha, 1.0 / 3, 1e-4);
    // The last child is drawn on top, so the front card covers the others.
    EXPECT_EQ(cards[0]->parent()->children().back(), cards[0]);
}

TEST_F(Carousel, ATapChoosesTheFrontItemOrBringsAnotherThereForGood) {
    Group* first = show(10);
    driver.step();
    // The front card reaches 260 to each side, so it takes this tap.
    driver.tap(kMiddle + Vec2{240, 0}); // The next card lies behind this point.
    driver.wait(2s);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(carousel.getSelectedItemId(), "0");

    driver.tap(kMiddle + Vec2{353, 0}); // And a far one behind this.
    driver.step();
    EXPECT_EQ(carousel.getSelectedItemId(), "0") << "until the ring rests";
    driver.wait(2s);
    EXPECT_EQ(carousel.getSelectedItemId(), "1");
    EXPECT_EQ(chosen, 1);

    // The choice outlives destroy(): card 1 of the new set starts in front.
    carousel.destroy();
    first->remove();
    show(10);
    driver.step();
    EXPECT_NEAR(cards[1]->xScale, 1, 0.03);
}

TEST(Ring, AFlickSlowsDownAndCreepsToTheNextItem) {
    Ring ring;
    ring.reset(3);
    ring.grab();
    for (int i = 0; i < 6; ++i) ring.drag(-40);
    ring.release();
    std::vector<float> turns;
    // `before` is read ahead of each advance, so the difference is one step's turn; a result other
    // than 0 ends the loop.
    for (float before = ring.angleOf(0); !ring.advance(); before = ring.angleOf(0)) {
        turns.push_back(before - ring.angleOf(0));
    }
    EXPECT_NEAR(turns[0], 4, 1e-3);
    // Each step keeps 95 percent of the speed: 4 * 0.95 = 3.8.
    EXPECT_NEAR(turns[1], 3.8, 1e-3);
    EXPECT_NEAR(turns.back(), 1.5, 1e-3);
    EXPECT_NEAR(ring.angleOf(1), Ring::kFront, 2);
}

TEST(Ring, AFingerThatStopsBeforeItLiftsGivesNoFling) {
    Ring ring;
    ring.reset(3);
    ring.grab();
    for (int i = 0; i < 10; ++i) ring.drag(-40);
    // Steps without a drag, while still held, use up the speed.
    for (int i = 0; i < 5; ++i) ring.advance();
    ring.release();
    EXPECT_EQ(ring.advance(), 0U);
    EXPECT_NEAR(ring.angleOf(0), 230 + 40.0 / 50, 1e-3);
}

} // namespace
} // namespace pimbella
