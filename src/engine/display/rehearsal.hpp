#pragma once

#include "engine/display/displayobject.hpp"

namespace engine {

/// Draws, unseen, a speck in each manner that screens use. A graphics driver compiles code the first time it meets a
/// manner of drawing, which takes a software renderer several frames; put this on a still screen to get that over with.
class Rehearsal : public DisplayObject {
public:
    explicit Rehearsal(Engine& engine);

    Box localBounds() const override { return {}; }

private:
    void draw(Canvas& canvas, const DrawState& state) const override;

    std::vector<std::shared_ptr<Texture>> clearPictures_;
    std::shared_ptr<Texture> mask_;
};

} // namespace engine
