#pragma once

#include "core/prelude.hpp"

namespace pimbella {

struct ImageStroke {
    float width = 1;
    float accuracy = 4; ///< Degrees between the black copies that make the outline.
};

/// A picture with a black outline.
Group& newStrokedImage(Group& parent, const FileRef& file, Size size, ImageStroke stroke = {});

} // namespace pimbella
