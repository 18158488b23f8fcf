#pragma once

#include "engine/physics/liquid.hpp"
#include "specialgames/happycooking/assets.hpp"

namespace pimbella::cooking {

/// The liquid in the blender, with the unseen walls that hold it and the blade that stirs it.
class Juice : public Group {
public:
    explicit Juice(Engine& engine);

    /// Lets the juice of a food of this area well up from the blade, drop by drop.
    void spout(Color color, float area);

    void setCovered(bool covered);
    void startBlade();
    void stopBlade() { blade.remove(); }

private:
    Liquid& liquid;
    Handle<Rect> lid;
    Handle<Rect> blade; ///< Only while it runs: at rest it would stand in the juice as an unseen dam.
    float bladeX;
};

} // namespace pimbella::cooking
