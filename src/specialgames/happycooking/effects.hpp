#pragma once

#include "core/libs/particledesigner.hpp"

namespace pimbella::cooking {

/// The juice of a food that has no colour of its own.
inline constexpr Color kDefaultJuice = Color::hex(0xdd0000);

/// One of the game's particle effects, which removes itself when it has played out.
Emitter& addBurst(Group& parent, std::string_view effect, Vec2 at, const EmitterOverrides& overrides = Json::object());
/// The endless steam over a hot station.
Emitter& addSteam(Group& parent, Vec2 at);

/// A blot of juice that shoots from one point to another, runs down a little and fades.
void addJuiceBlot(Group& parent, Color color, Vec2 from, Vec2 to);
void playSplat(Engine& engine);

/// Tosses an object up and to one side, until it falls out of the screen.
void throwAway(DisplayObject& object);

} // namespace pimbella::cooking
