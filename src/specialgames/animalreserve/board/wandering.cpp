/*
 * Keeps placed items busy in play mode. A walker plans one step, glides to the neighbouring cell
 * and plans again on arrival, so the walk is a chain of tweens. Part animations run beside it as
 * chains of timers on tracks from 1 up, while track 0 holds walking and idling. Stopping an item
 * therefore has to cancel both its tweens and its timers.
 */
#include "specialgames/animalreserve/board/wandering.hpp"

#include "specialgames/animalreserve/model/walk.hpp"

namespace pimbella::reserve {

namespace {

constexpr Millis kStepTime = 3000ms;
constexpr Millis kLongestPause = 4000ms;
constexpr Millis kReturnTime = 200ms;
constexpr Millis kShortestPartInterval = 3000ms;
constexpr Millis kLongestPartInterval = 5000ms;

Millis randomTime(Random& random, Millis shortest, Millis longest) {
    return Millis(random.between(static_cast<int>(shortest.count()), static_cast<int>(longest.count())));
}

void setOff(PlacedItem& walker, Direction direction) {
    // People have an animation for each direction. Other walkers share one, "walk", which is
    // mirrored when they face right.
    if (walker.itemData.isPerson()) return walker.play(0, nameOf(direction), true);
    walker.xScale = facesRight(direction) ? -1 : 1;
    walker.play(0, "walk", true);
}

void moveableItemNextAction(Board& board, PlacedItem& walker) {
    Random& random = board.engine().random;
    ItemData& data = walker.itemData;
    const auto direction = planStep(board.grid(), *walker.pCell, data.direction, *data.follow, random);
    if (!direction) {
        // A tween without a target is a plain wait: after about 3 to 7 seconds the walker plans
        // again, as its surroundings may have changed.
        walker.tween({.time = kStepTime,
                      .delay = randomTime(random, 1ms, kLongestPause),
                      .onComplete = [&board, &walker] { moveableItemNextAction(board, walker); }});
        return;
    }

    data.direction = *direction;
    const Cell target = neighbour(*walker.pCell, *direction);
    // For the whole step it has the depth of the nearer of its two cells.
    if (comesCloser(*direction)) board.moveAnchor(walker, target);
    walker.tween({.position = mapToWorldCoords(target),
                  .time = kStepTime,
                  .delay = data.isPerson() ? 0ms : randomTime(random, 0ms, kLongestPause - 1ms),
                  .onStart = [&walker] { setOff(walker, walker.itemData.direction); },
                  .onComplete =
                      [&board, &walker, target] {
                          // A step towards the viewer has moved the anchor already, before the
                          // tween began.
                          if (walker.pCell != target) board.moveAnchor(walker, target);
                          walker.play(0, "idle", true);
                          moveableItemNextAction(board, walker);
                      }});
}

void playRandomAnimation(PlacedItem& item, int track) {
    if (item.removed()) return;
    item.pTimers.after(randomTime(item.engine().random, kShortestPartInterval, kLongestPartInterval), [&item, track] {
        item.play(track, fmt::format("part{}", track), false);
        playRandomAnimation(item, track);
    });
}

void activateAnimations(PlacedItem& item) {
    item.pTimers.cancelAll();
    // Without a count the comparison with the empty optional is false, so no track starts.
    // Cancelling first keeps a second call from doubling the chains.
    for (int track = 1; track <= item.itemData.numanimations; ++track) playRandomAnimation(item, track);
}

} // namespace

void initItemAction(Board& board, PlacedItem& item) {
    item.cancelTweens();
    if (item.itemData.follow) moveableItemNextAction(board, item);
    if (item.itemData.itemType == ItemType::Spine) activateAnimations(item);
}

void stopItemAction(PlacedItem& item) {
    item.cancelTweens();
    item.pTimers.cancelAll();
    if (!item.itemData.follow) return;
    // The walker may be between two cells. It goes to the one that its anchor is on: the target of
    // a step towards the viewer, the starting cell of a step away.
    item.tween({.position = mapToWorldCoords(*item.pCell), .time = kReturnTime, .ease = inOutQuad});
    item.play(0, "idle", true);
}

} // namespace pimbella::reserve
