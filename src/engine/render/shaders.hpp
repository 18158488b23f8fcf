#pragma once

#include "engine/render/drawlist.hpp"

#include <map>
#include <string>

namespace engine {

enum Attribute : unsigned { kPositionAttribute, kUvAttribute, kMaskUvAttribute, kColorAttribute };
enum TextureUnit : int { kPictureUnit, kOverlayUnit, kMaskUnit };

struct Program {
    unsigned id = 0;
    int projection = -1;
    int strength = -1;
    int brightness = -1;
};

/// One shader, compiled on demand in a variant for each set of effects, so that a plain picture pays for none of them.
/// The programs go with the GL context.
class Shaders {
public:
    /// Throws `std::runtime_error` when the driver cannot compile it.
    const Program& programFor(const Batch& batch);

private:
    std::map<unsigned, Program> programs_;
};

} // namespace engine
