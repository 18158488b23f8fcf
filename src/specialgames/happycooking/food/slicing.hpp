#pragma once

#include "core/prelude.hpp"

#include <array>

namespace pimbella::cooking {

using Outline = std::vector<Vec2>;

/// Cuts an outline in two along the endless line through `p` and `q`. The pieces cover it exactly and share only the
/// cut. Where the line passes through it more than once, only the passage that the outline meets first is cut.
std::optional<std::array<Outline, 2>> slice(const Outline& outline, Vec2 p, Vec2 q);

/// Too small or too thin to be worth keeping.
bool isCrumb(const Outline& piece);

} // namespace pimbella::cooking
