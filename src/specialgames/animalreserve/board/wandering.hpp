#pragma once

#include "specialgames/animalreserve/board/board.hpp"

// What placed items do in play mode. A walk is a chain of the item's own tweens, so cancelling those ends it.
namespace pimbella::reserve {

/// Starts an item's walk and its part animations, where it has them.
void initItemAction(Board& board, PlacedItem& item);

/// Ends both, and brings a walker to stand on its cell.
void stopItemAction(PlacedItem& item);

} // namespace pimbella::reserve
