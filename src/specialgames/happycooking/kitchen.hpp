#pragma once

#include "core/appscene.hpp"
#include "core/libs/instructions/tap.hpp"
#include "specialgames/happycooking/hub/fridge.hpp"
#include "specialgames/happycooking/hub/stationspanel.hpp"
#include "specialgames/happycooking/hub/table.hpp"
#include "specialgames/happycooking/uppershelf.hpp"

namespace pimbella::cooking {

/// The hub of the cooking game. Food goes from the fridge to the table, and from there to a station or into
/// Pimbella's mouth. The kitchen lives on, hidden, under a station, and takes all food back when that returns.
class Kitchen : public AppScene {
public:
    Kitchen(App& app, const SceneSetup& setup);

private:
    enum class HintState { Fridge, Actions };

    void willShow(const SceneParams& params) override;
    void didShow() override;
    void willHide() override;
    void destroy() override;

    void connectPanels();
    void takeFromFridge(const FoodObject& original);
    void takeBack(FoodObject& food);
    void leaveItemInTheKitchen(FoodObject& food);
    void restOnTable(FoodObject& food);
    void removeGroup(GroupId group);

    void pickUp(FoodObject& food);
    void carry(FoodObject& food, Vec2 to);
    void drop(FoodObject& food);
    void offer(FoodObject& food, Vec2 mouth);
    void onGoToAction(const StationIcon& icon, GroupId group);

    float rightEdge() const { return engine.screen.width() - app.gWideScreenCorrection; }

    ObjectHelper& collection;
    const std::vector<CatalogueItem> catalogue;
    const std::vector<TextureRef> pictures;
    Table& table;
    StationsPanel& stations;
    Fridge& fridge;
    Handle<UpperShelf> shelf;
    Handle<TapHint> hint;
    HintState hintState = HintState::Fridge;
    std::optional<GroupId> lastGroup;
    Timer pendingStation{untilHidden};
};

} // namespace pimbella::cooking
