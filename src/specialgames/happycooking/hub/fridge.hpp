#pragma once

#include "specialgames/happycooking/hub/slidingpanel.hpp"
#include "specialgames/happycooking/objecthelper.hpp"

namespace pimbella::cooking {

/// The panel on the left: every food of the catalogue on shelves that scroll. Left alone, it closes by itself.
class Fridge : public SlidingPanel {
public:
    Fridge(Engine& engine, App& app, DisplayObject& table, const std::vector<CatalogueItem>& catalogue);

    static std::vector<FileRef> pictures(const std::vector<CatalogueItem>& catalogue);

    Signal<const FoodObject&> onFoodTapped;

    /// Whether a dropped food counts as put back.
    bool takesBack(const FoodObject& food) const;

    void show() override;
    void hide(Animated animated) override;

private:
    /// Gives the number of rows.
    int stock(Group& shelves, const ObjectHelper& model, const std::vector<CatalogueItem>& catalogue);
    void stayOpen();

    Timer autoHide{*this};
};

} // namespace pimbella::cooking
