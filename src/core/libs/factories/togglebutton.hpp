#pragma once

#include "core/prelude.hpp"

namespace pimbella {

/// Two pictures, of which a tap shows the other. It starts off, and tells nobody.
class ToggleButton : public Group {
public:
    ToggleButton(Engine& engine, const FileRef& onImage, const FileRef& offImage, Size size);

    void setValue(bool value);
    bool getValue() const { return on.visible; }

private:
    Image& on;
    Image& off;
};

ToggleButton& newToggleButton(Group& parent, const FileRef& onImage, const FileRef& offImage, Size size, Vec2 at);

} // namespace pimbella
