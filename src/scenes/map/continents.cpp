/*
 * Finds the continent nearest to a screen point and decides how far the map may follow a drag,
 * from the arguments and the fixed continent table alone.
 */
#include "scenes/map/continents.hpp"

namespace pimbella::map {

namespace {
constexpr float kActivationReach = 300;
}

const Continent* nearestContinent(const View& view, Vec2 point) {
    const Continent* nearest = nullptr;
    float best = kActivationReach;
    for (const Continent& continent : kContinents) {
        const float away = distance(view.origin + continent.centre * view.scale, point);
        // `best` starts at the reach, so this one test drops distant continents and keeps the
        // first of two equally near ones.
        if (away >= best) continue;
        best = away;
        nearest = &continent;
    }
    return nearest;
}

Vec2 dragWithin(const View& view, Vec2 wanted, const Box& window) {
    // At scale 1 with a window from 0, a wanted x of 1800 puts the left edge at 1800 - 1787 = 13,
    // so x keeps its old value.
    const Box edges = Box::centred({kMapSize.width * view.scale, kMapSize.height * view.scale}, wanted);
    return {edges.xMin > window.xMin || edges.xMax < window.xMax ? view.origin.x : wanted.x,
            edges.yMin > window.yMin || edges.yMax < window.yMax ? view.origin.y : wanted.y};
}

} // namespace pimbella::map
