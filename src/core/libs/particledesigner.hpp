#pragma once

#include "core/prelude.hpp"
#include "engine/particles/emitter.hpp"
#include "engine/storage/json.hpp"

namespace pimbella {

/// Fields of a particle description, such as "angle", that replace the file's fields of the same name, each whole.
using EmitterOverrides = Json;

/// The colour at the start and at the finish; the opacities stay those of the file.
EmitterOverrides colourOverrides(Color color);

/// A particle description, with `overrides` over it; a bare picture name in it is found beside the file. Nothing,
/// and logged, when unreadable.
std::optional<EmitterConfig> loadEmitterConfig(const Files& files, const FileRef& file,
                                               const EmitterOverrides& overrides = Json::object());

/// An emitter that is already emitting. One whose description cannot be read never shows anything.
Emitter& newEmitter(Group& parent, const FileRef& file, Vec2 at = {},
                    const EmitterOverrides& overrides = Json::object());

/// The stars that reward a right answer. They remove themselves.
void burstStars(Group& parent, Vec2 at);

} // namespace pimbella
