#pragma once

#include "engine/render/drawlist.hpp"

#include <optional>

namespace engine {

/// Specks drawn in each manner that screens use, one manner at a time, each on a tiny picture of its own. A graphics
/// driver compiles code the first time it meets a manner of drawing, which takes a software renderer several frames;
/// drawing these off screen, a slice a frame, gets that over with before any screen needs it.
class Rehearsal {
public:
    Rehearsal();

    /// The next slice, until there are none left.
    std::optional<DrawList> next();

    bool done() const { return next_ >= slices_.size(); }

private:
    std::vector<DrawList> slices_;
    std::size_t next_ = 0;
};

} // namespace engine
