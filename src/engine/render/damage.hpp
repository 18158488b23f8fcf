#pragma once

#include "engine/render/drawlist.hpp"

namespace engine {

/// Where two frames differ, as a few rectangles that do not overlap. Empty when they look the same.
///
/// Each piece of a frame, such as a picture or a line of text, is known by its vertices and by the way its batch draws
/// them. The pieces that the two frames share, in the same order, are found; every other piece, whether it came,
/// went, moved or changed its look, damages the pixels that it covers, inside its clip. Outside the damage each pixel
/// is then drawn by the same pieces in the same order as before, so it stays as it was: redrawing the damage alone
/// gives the pixels of a whole new frame.
///
/// The rectangles are joined where that costs little, and into one when they are more than `mostRects`.
std::vector<PixelRect> findDamage(const DrawList& before, const DrawList& now, std::size_t mostRects);

/// The share of the frame's pixels that the rectangles cover, from 0 to 1.
float damagedShare(std::span<const PixelRect> damage, const DrawList& frame);

} // namespace engine
