#pragma once

#include "engine/skeleton/skeleton.hpp"
#include "specialgames/happycooking/hub/slidingpanel.hpp"

namespace pimbella::cooking {

struct StationIcon {
    const char* id;
    Vec2 foot; ///< From the top-left corner of the panel's picture.
    Size hitBox;
    const char* scene;
};

/// The panel on the right: six icons that perk up under a dragged food.
class StationsPanel : public SlidingPanel {
public:
    StationsPanel(Engine& engine, App& app, DisplayObject& table);

    static std::vector<FileRef> pictures();

    /// Listeners answer whether the station is going to open.
    InputSignal<StationIcon> onIconTapped;

    /// Animates the icons for a food at this point of the screen, and gives the one that it is over.
    const StationIcon* hover(Vec2 point);
    void calmIcons();

    void hide(Animated animated) override;

private:
    struct Icon {
        const StationIcon* station;
        Skeleton* figure;
        bool hovered = false;
    };

    std::vector<Icon> icons;
};

} // namespace pimbella::cooking
