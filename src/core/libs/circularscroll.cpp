/*
 * Turns a ring of items by finger and draws it as a carousel. Touches feed moves into the ring,
 * and a callback on every frame advances it and places the items again. While a finger holds the
 * ring it just follows; after that it coasts, creeps until an item is near the front, and eases
 * that item into place. The selected id changes only in frames when the ring is neither held nor
 * flung, so during a fling it still names the earlier item.
 */
#include "core/libs/circularscroll.hpp"

namespace pimbella {

namespace {

constexpr std::size_t kFewestItems = 3;
constexpr float kRadius = 600;
// A drag of 50 units turns the ring by 5 degrees.
constexpr float kUnitsPerDegree = 10;

constexpr std::size_t kMovesKept = 10;
constexpr std::size_t kMovesOfAFlick = 6;
constexpr float kDeceleration = 2;
constexpr float kCreepSpeed = 15; ///< A fling keeps at least this pace until an item is at the front.
constexpr float kTapSpeed = 30;
constexpr float kSnapDegrees = 2;
constexpr float kSnapPull = 0.2F; ///< Units a frame, for each degree still to go.

// Brings an angle into one turn: -30 becomes 330 and 725 becomes 5. Both 0 and 360 are left as
// they are.
float wrapped(float degrees) {
    if (degrees >= 0 && degrees <= 360) return degrees;
    return degrees - 360 * std::floor(degrees / 360);
}

} // namespace

void Ring::reset(std::size_t itemCount) {
    count = itemCount;
    dragging = false;
}

float Ring::angleOf(std::size_t item) const {
    // With four items and the ring at 270, the items stand at 270, 360, 90 and 180.
    return wrapped(angle + static_cast<float>(item) * 360 / static_cast<float>(count));
}

void Ring::moveScroll(float step) {
    angle = wrapped(angle + step / kUnitsPerDegree);
}

void Ring::grab() {
    dragging = true;
    speed = 0;
    recentMoves.clear();
}

void Ring::drag(float step) {
    moveScroll(step);
    recentMoves.push_back(step);
    if (recentMoves.size() > kMovesKept) recentMoves.pop_front();
}

void Ring::release() {
    dragging = false;
    // With fewer moves the speed stays at the zero that grab() set, and the ring merely settles.
    if (recentMoves.size() < kMovesOfAFlick) return;
    float sum = 0;
    for (const float step : recentMoves) sum += step;
    speed = sum / static_cast<float>(recentMoves.size());
}

void Ring::flingTowards(std::size_t item) {
    // A positive speed raises the angles, so an item below 270 comes to the front that way, at
    // first by 3 degrees a frame.
    speed = angleOf(item) < kFront ? kTapSpeed : -kTapSpeed;
}

std::optional<std::size_t> Ring::advance() {
    if (dragging) {
        // Only the last few frames count, so a finger that stops before it lifts gives no fling.
        if (!recentMoves.empty()) recentMoves.pop_front();
        return std::nullopt;
    }
    if (speed != 0) {
        moveScroll(speed);
        const float slower = std::abs(speed) - kDeceleration;
        // The creep of 15 units is 1.5 degrees a frame, less than the 4 degrees over which an item
        // counts as snapped, so a creeping ring cannot step over its stopping place.
        speed = slower < kCreepSpeed && snapped() ? 0 : std::copysign(std::max(slower, kCreepSpeed), speed);
        return std::nullopt;
    }
    const std::size_t front = nearest();
    // Each frame closes a fiftieth of the gap: 10 degrees off gives 2 units, or 0.2 degrees.
    // Within 2 degrees the ring is left alone.
    if (!snapped()) moveScroll((kFront - angleOf(front)) * kSnapPull);
    return front;
}

std::size_t Ring::nearest() const {
    std::size_t best = 0;
    for (std::size_t item = 1; item < count; ++item) {
        if (std::abs(kFront - angleOf(item)) < std::abs(kFront - angleOf(best))) best = item;
    }
    return best;
}

bool Ring::snapped() const {
    return std::abs(kFront - angleOf(nearest())) < kSnapDegrees;
}

Group* CircularScroll::init(Group& parent, std::vector<CarouselItem> newItems, Vec2 at) {
    if (newItems.size() < kFewestItems) {
        parent.engine().log.write("[CIRCULAR SCROLL] - NO ITEMS ADDED OR NOT ENOUGH ITEMS");
        return nullptr;
    }
    // The old frame callback has to end before the items that it reads are replaced.
    destroy();
    items = std::move(newItems);
    ring.reset(items.size());
    finger.reset();

    Group& carousel = parent.addGroup(at);
    Group& holder = carousel.addGroup();
    for (const CarouselItem& item : items) holder.insert(*item.group);
    holder.onTouch([this, &holder](const Touch& touch) {
        // The group can outlive destroy(), so its handlers check that the ring is still running.
        if (running.active()) onTouch(holder, touch);
        return true;
    });
    holder.onTap([this, &holder](const Tap& tap) {
        if (running.active()) onTap(holder, tap);
        return false;
    });
    running = holder.everyFrame([this] { onFrame(); });
    place();
    return &carousel;
}

void CircularScroll::onTouch(Group& holder, const Touch& touch) {
    // The first finger keeps the ring until it lifts; others are ignored meanwhile.
    if (touch.began() && !finger) {
        holder.takeFocus(touch);
        finger = touch.id;
        fingerX = touch.position.x;
        ring.grab();
    } else if (touch.moved() && finger == touch.id) {
        ring.drag(touch.position.x - fingerX);
        fingerX = touch.position.x;
        place();
    } else if (touch.released() && finger == touch.id) {
        finger.reset();
        ring.release();
    }
}

void CircularScroll::onTap(const Group& holder, const Tap& tap) {
    // The items overlap: only the one that the child sees under the finger answers.
    for (const DisplayObject* object : holder.engine().input.objectsAt(tap.position)) {
        const auto item = std::ranges::find(items, object, &CarouselItem::group);
        if (item == items.end()) continue;
        if (item->pId != selectedId) return ring.flingTowards(static_cast<std::size_t>(item - items.begin()));
        if (item->pCallback) item->pCallback(tap);
        return;
    }
}

void CircularScroll::onFrame() {
    if (const auto front = ring.advance()) selectedId = items[*front].pId;
    place();
}

void CircularScroll::place() {
    std::vector<Group*> byDepth;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float angle = ring.angleOf(i);
        // Gives 1 at the front (270), 0 at the back (90) and 0.5 at either side, whether that side
        // reads 0 or 360. Squared for the scale, a side item is a quarter of full size at half
        // opacity.
        const float nearness = std::abs(180 - std::abs(Ring::kFront - angle)) / 180;
        Group& group = *byDepth.emplace_back(items[i].group);
        group.moveTo({Vec2::polar(kRadius, angle).x, 0}).setScale(nearness * nearness).alpha = nearness;
    }
    std::ranges::stable_sort(byDepth, {}, &Group::xScale);
    // Going from the smallest to the largest leaves the front item on top.
    for (Group* group : byDepth) group->toFront();
}

} // namespace pimbella
