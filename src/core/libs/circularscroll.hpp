#pragma once

#include "core/prelude.hpp"

#include <deque>

namespace pimbella {

/// The motion of a ring of evenly spaced items: it follows a finger, flings, and comes to rest with one item at the
/// front. Angles are in degrees; steps and speeds in the units that the finger moves.
class Ring {
public:
    static constexpr float kFront = 270;

    /// Keeps the angle and the speed, so that a new carousel goes on where the last one stopped.
    void reset(std::size_t itemCount);

    float angleOf(std::size_t item) const;
    void moveScroll(float step);

    void grab();
    void drag(float step);
    void release();
    void flingTowards(std::size_t item);

    /// One frame. At rest, it gives the item nearest the front.
    std::optional<std::size_t> advance();

private:
    std::size_t nearest() const;
    bool snapped() const;

    std::size_t count = 1;
    float angle = kFront; ///< Of the first item.
    float speed = 0;
    std::deque<float> recentMoves;
    bool dragging = false;
};

struct CarouselItem {
    Group* group = nullptr;
    std::string pId;
    std::function<void(const Tap&)> pCallback; ///< For a tap on it while it is the selected one.
};

/// Shows items as if they stood on a ring seen from the front: the farther round, the smaller and fainter. There is
/// one for the run (`App::runState`), showing one set of items at a time.
class CircularScroll {
public:
    /// Moves the items into a new group of `parent`. Null, and logged, for fewer than three.
    Group* init(Group& parent, std::vector<CarouselItem> newItems, Vec2 at = {});

    /// The item that was at the front when the ring last rested.
    const std::optional<std::string>& getSelectedItemId() const { return selectedId; }

    /// Stops the ring; the caller removes the group.
    void destroy() { running.cancel(); }

private:
    void onTouch(Group& holder, const Touch& touch);
    void onTap(const Group& holder, const Tap& tap);
    void onFrame();
    void place();

    Ring ring;
    std::vector<CarouselItem> items;
    std::optional<std::string> selectedId;
    std::optional<int> finger;
    float fingerX = 0;
    Connection running;
};

} // namespace pimbella
