/*
 * Draws the surface of a hot liquid as stacked strips and adds short-lived bubbles to it. Both
 * functions put their shapes into the parent and return plain pointers, so that the caller can
 * sort them among the food.
 */
#include "specialgames/happycooking/stations/pool.hpp"

#include "specialgames/happycooking/assets.hpp"
#include "specialgames/happycooking/dice.hpp"

namespace pimbella::cooking {

namespace {
constexpr Size kStrip{500, 15};
constexpr float kFirstStripY = -56;
constexpr Vec2 kBubbleDepth{0, 7};
constexpr Millis kBubbleLife = 300ms;
} // namespace

std::vector<Rect*> addSurface(Group& parent, const Pool& pool) {
    std::vector<Rect*> strips;
    for (int i = 0; i < pool.strips; ++i) {
        const Vec2 offset{0, kFirstStripY + kStrip.height * static_cast<float>(i)};
        Rect& strip = parent.addRect(kStrip, parent.engine().screen.centre() + pool.centre + offset, pool.color);
        // Shifted back by the strip's own offset, so that all strips cut their slices from one
        // mask around the pool's centre.
        strip.setMask(imagePath(pool.mask), -offset);
        strips.push_back(&strip);
    }
    return strips;
}

std::vector<Circle*> addBubbles(Group& parent, const Pool& pool, const std::function<Vec2()>& drawSpot) {
    const Dice dice{parent.engine().random};
    std::vector<Circle*> bubbles;
    for (int count = dice.below(100) ? dice.random.between(1, 3) : 0; count > 0; --count) {
        const Vec2 at = drawSpot() + kBubbleDepth;
        Circle& bubble = parent.addCircle(dice(pool.smallestBubble, 2 * pool.smallestBubble), at, pool.bubbleFill);
        bubble.setStroke(pool.rimWidth, pool.bubbleRim);
        bubble.setMask(imagePath("boil/bubblemask.png"));
        // Each bubble removes itself when its 300 ms are over, so the returned pointers must not
        // be used after that.
        bubble.setScale(kTiny).tween(
            {.scale = 1, .time = kBubbleLife, .ease = thereAndBack, .onComplete = [&bubble] { bubble.remove(); }});
        bubbles.push_back(&bubble);
    }
    return bubbles;
}

} // namespace pimbella::cooking
