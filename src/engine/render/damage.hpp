#pragma once

#include "engine/render/drawlist.hpp"

namespace engine {

/// A frame as the comparison sees it: its draw list, with each piece's signature and area, found when the frame is
/// first compared. A frame is mostly compared twice, first as the newer of two and then as the older.
class SeenFrame {
public:
    explicit SeenFrame(DrawList list);
    SeenFrame(const SeenFrame&) = delete; // Its pieces would still point into the original.
    SeenFrame& operator=(const SeenFrame&) = delete;
    SeenFrame(SeenFrame&&) = default;
    SeenFrame& operator=(SeenFrame&&) = default;
    ~SeenFrame() = default;

    const DrawList& list() const { return list_; }

    /// A piece of the frame, found in the list that the frame holds; moving the frame keeps its vectors in place.
    struct Piece {
        std::uint64_t signature = 0;
        PixelRect area;
        const Batch* batch = nullptr;
        std::span<const Vertex> vertices;
    };
    const std::vector<Piece>& pieces() const;

    /// The pieces in the order of their signatures, and within one signature in the order they are drawn.
    struct Place {
        std::uint64_t signature;
        std::uint32_t index;
        auto operator<=>(const Place&) const = default;
    };
    const std::vector<Place>& sorted() const;

private:
    void see() const;

    DrawList list_;
    mutable bool seen_ = false;
    mutable std::vector<Piece> pieces_;
    mutable std::vector<Place> sorted_;
};

/// Where two frames differ, as a few rectangles that do not overlap. Empty when they look the same.
///
/// Each piece of a frame, such as a picture or a line of text, is known by its vertices and by the way its batch draws
/// them. The pieces that the two frames share, in the same order, are found; every other piece, whether it came,
/// went, moved or changed its look, damages the pixels that it covers, inside its clip. Outside the damage each pixel
/// is then drawn by the same pieces in the same order as before, so it stays as it was: redrawing the damage alone
/// gives the pixels of a whole new frame.
///
/// The rectangles are joined where that costs little, and into one when they are more than `mostRects`.
std::vector<PixelRect> findDamage(const SeenFrame& before, const SeenFrame& now, std::size_t mostRects);

/// The share of the frame's pixels that the rectangles cover, from 0 to 1.
float damagedShare(std::span<const PixelRect> damage, const DrawList& frame);

} // namespace engine
