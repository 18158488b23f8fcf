#pragma once

#include "engine/engine.hpp"

/// The app is written in the engine's vocabulary throughout.
namespace pimbella {

using namespace engine; // NOLINT(google-build-using-namespace)

class App;

/// The font of every text that is built in code.
inline constexpr const char* kTextFont = "BubbleboddyNeue-Bold";

inline constexpr Color kBlue = Color::hex(0x2472ba);
inline constexpr Color kRed = Color::hex(0xed2138);

/// The usual change of screen, and the quicker one into and out of a relay.
inline constexpr Millis kSceneFade = 300ms;
inline constexpr Millis kRelayFade = 200ms;

/// A scale that looks like nothing but can still be inverted and grown from.
inline constexpr float kTiny = 0.0001F;

} // namespace pimbella
