#pragma once

#include "core/prelude.hpp"

#include <array>

// The world map's geometry. Map coordinates are units of the full-size map, measured from its centre.
namespace pimbella::map {

inline constexpr const char* kFolder = "resource/worldmap/";
inline constexpr Size kMapSize{3574, 2576};

/// At this scale the whole map fills the design area.
inline constexpr float kMinimumScale = 960 / kMapSize.height;

/// Below this scale, dragging wakes no continent.
inline constexpr float kActivationScale = 0.6F;

struct Continent {
    const char* id;
    Vec2 centre;
    Vec2 zoomOffset; ///< From the map's origin to the screen's centre when zoomed, in content units.
    float zoomScale;
};

inline constexpr std::array<Continent, 6> kContinents{{
    {"africa", {100, 200}, {100, 250}, 1},
    {"europe", {20, -250}, {-20, -500}, 1.8F},
    {"asia", {800, -230}, {650, -50}, 0.85F},
    {"australia", {1200, 520}, {1800, 750}, 1.4F},
    {"northam", {-1050, -250}, {-930, -100}, 0.9F},
    {"southam", {-650, 400}, {-650, 450}, 0.9F},
}};

/// Where the map lies on the screen.
struct View {
    Vec2 origin;
    float scale = 1;
};

/// The continent whose centre is nearest to a point of the screen, or null when none is near enough to count.
const Continent* nearestContinent(const View& view, Vec2 point);

/// Where the map's origin goes when dragged to `wanted`: it stays put on each axis that would uncover part of `window`.
Vec2 dragWithin(const View& view, Vec2 wanted, const Box& window);

} // namespace pimbella::map
