#pragma once

#include "core/appscene.hpp"
#include "specialgames/happycooking/assets.hpp"
#include "specialgames/happycooking/dice.hpp"
#include "specialgames/happycooking/sceneparams.hpp"
#include "specialgames/happycooking/uppershelf.hpp"

namespace pimbella::cooking {

/// What the six stations share: the backdrop, the shelf with its tray, the machine's sound, the food that a visit
/// adopts, and the way back to the kitchen. A station's constructor adds its furniture, then calls `addShelf`,
/// `adoptGroup` and `addBackButton`. Every visit builds it afresh.
class StationScene : public AppScene {
public:
    static constexpr int kMachineChannel = 30;

protected:
    struct Settings {
        std::optional<float> gravity;
        bool bakes = true;          ///< Whether food keeps the look that it gets here.
        std::vector<Prop> pictures; ///< The large ones, to decode side by side.
    };

    /// How a food comes in: from the tray, at a point of the screen, or with the group that the visit is for.
    struct Arrival {
        std::optional<Vec2> droppedAt;
        bool isLast = true; ///< Of its group.
    };

    static constexpr Millis kGlideTime = 300ms;
    /// Heat takes this long to show on a food.
    static constexpr Millis kWarmUp = 300ms;

    StationScene(App& app, const SceneSetup& setup, const Settings& settings);

    /// The food is in the view already, and among `foods`.
    virtual void insertObject(FoodObject& food, const Arrival& arrival) = 0;
    virtual void dressFood(Property condiment) { collection.season(foods(), condiment); }
    /// Books what a food has gained, as the child leaves.
    virtual void stopCooking(FoodObject& /*food*/) {}
    virtual KitchenParams handOver() { return {}; }

    Image& addProp(const Prop& prop) const { return cooking::addProp(view, prop, centre); }
    Rect& addWall(const Wall& wall) const { return cooking::addWall(view, wall, centre); }
    void addShelf();
    void adoptGroup();
    void addBackButton();

    /// What has been adopted in this visit and is still here, in order.
    Foods foods() const { return living(adopted); }
    void adopt(FoodObject& food, const Arrival& arrival);
    /// Puts a food on its spot: at once, or in a glide from where it was dropped.
    Connection place(FoodObject& food, const Arrival& arrival, Vec2 spot, std::function<void()> afterGlide = {}) const;
    /// Brings things to the front in turn. A bottle in the child's hand stays above them.
    void raise(std::initializer_list<DisplayObject*> objects) const;

    void startMachine(std::string_view sound, Millis fadeIn = 0ms) const;
    void stopMachine() const { engine.audio.stop(kMachineChannel); }

    void willShow(const SceneParams& params) override;
    void willHide() override;

    ObjectHelper& collection;
    const Dice dice;

private:
    void goBack();

    const std::optional<GroupId> groupId;
    const bool bakes;
    std::vector<TextureRef> pictures;
    std::vector<Handle<FoodObject>> adopted;
    Handle<UpperShelf> shelf;
    bool left = false;
};

} // namespace pimbella::cooking
