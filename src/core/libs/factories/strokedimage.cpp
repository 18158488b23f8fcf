/*
 * Makes an outline by laying black copies of a picture in a ring beneath it.
 */
#include "core/libs/factories/strokedimage.hpp"

namespace pimbella {

Group& newStrokedImage(Group& parent, const FileRef& file, Size size, ImageStroke stroke) {
    Group& group = parent.addGroup();
    // The default of 4 degrees gives 90 copies; zero or less gives none and avoids the division.
    const int copies = stroke.accuracy > 0 ? static_cast<int>(360 / stroke.accuracy) : 0;
    for (int i = 0; i < copies; ++i) {
        group.addImage(file, size, Vec2::polar(stroke.width, stroke.accuracy * static_cast<float>(i))).fill.color =
            kBlack;
    }
    // Added last, to lie over the copies.
    group.addImage(file, size);
    return group;
}

} // namespace pimbella
