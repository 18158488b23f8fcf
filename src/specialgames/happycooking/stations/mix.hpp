#pragma once

#include "specialgames/happycooking/food/drink.hpp"
#include "specialgames/happycooking/stations/blenderlid.hpp"
#include "specialgames/happycooking/stations/juice.hpp"
#include "specialgames/happycooking/stations/stationscene.hpp"

namespace pimbella::cooking {

/// The blender. While its button is held, the food whirls and turns into juice one piece after another; without the
/// lid, juice flies about. The drink goes back to the kitchen's glass.
class Mix final : public StationScene {
public:
    Mix(App& app, const SceneSetup& setup);

private:
    /// A food in the jar. Speeds are by the frame.
    struct Tumbler {
        Handle<FoodObject> food;
        float minBound = 0;
        float maxBound = 0;
        std::optional<float> speed; ///< Both are drawn afresh for each run.
        std::optional<float> spin;
        bool pProcessed = false;
    };

    void insertObject(FoodObject& food, const Arrival& arrival) override;
    void dressFood(Property condiment) override;
    KitchenParams handOver() override;

    void setRunning(bool on);
    void start();
    void stop();
    void processObject();
    void blend(FoodObject& food);

    void onEnterFrame();
    void tumble(Tumbler& tumbler) const;
    void createSplash(Color color, Vec2 to);
    void arrangeZIndex() { raise({&juice, &jarFront, &button, &lid}); }

    Image& jarBack;
    Juice& juice;
    Image& jarFront;
    Group& button;
    Image& buttonOn;
    Image& buttonOff;
    BlenderLid& lid;
    std::vector<Tumbler> jar;
    Drink drink;
    bool running = false;
    Timer mixingTimer{untilHidden};
};

} // namespace pimbella::cooking
