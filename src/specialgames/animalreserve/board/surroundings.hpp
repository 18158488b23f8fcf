#pragma once

#include "core/prelude.hpp"

namespace pimbella::reserve {

/// What lies behind the board and does not move with it: a meadow at play, a night sky while editing.
class Backdrop : public Group {
public:
    explicit Backdrop(Engine& engine);

    void setEditing(bool editing);

private:
    Rect& plain; ///< The pictures' own ground colour, for a screen that they do not fill.
    Image& pattern;
};

/// Decodes the meadow's and the banks' pictures side by side. They stay at hand while the result is held.
[[nodiscard]] std::vector<TextureRef> prefetchSurroundings(Engine& engine);

/// Gives a board its thickness: earth and a shadow under its front edges, a rim behind. They take no input.
void addBanks(Group& board);

} // namespace pimbella::reserve
