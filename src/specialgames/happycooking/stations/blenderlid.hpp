#pragma once

#include "core/prelude.hpp"
#include "engine/display/image.hpp"

namespace pimbella::cooking {

/// The blender's lid lies on the counter until the child drags it onto the jar. There it tips open for food, and
/// rattles while the blender runs.
class BlenderLid : public Image {
public:
    explicit BlenderLid(Engine& engine);

    bool placed() const { return pPlaced; }
    void openTop();
    void closeTop();
    /// Once a frame.
    void rattle(bool running);

private:
    void pickUp();
    void drop();

    const Vec2 onJar;
    const float counterY;
    bool pPlaced = false;
    bool pOpened = false;
    Connection landing;
};

} // namespace pimbella::cooking
