#pragma once

#include "core/prelude.hpp"
#include "engine/particles/emitter.hpp"

namespace pimbella {

/// What a caller may replace in a particle description.
struct EmitterOverrides {
    std::optional<Color> color; ///< At the start and at the finish; the opacities stay those of the file.
    std::optional<float> angle;
};

/// A particle description; a bare picture name in it is found beside the file. Nothing, and logged, when unreadable.
std::optional<EmitterConfig> loadEmitterConfig(const Files& files, const FileRef& file);

/// An emitter that is already emitting. One whose description cannot be read never shows anything.
Emitter& newEmitter(Group& parent, const FileRef& file, Vec2 at = {}, const EmitterOverrides& overrides = {});

/// The stars that reward a right answer. They remove themselves.
void burstStars(Group& parent, Vec2 at);

} // namespace pimbella
