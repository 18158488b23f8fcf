#pragma once

#include "specialgames/happycooking/stations/stationscene.hpp"

namespace pimbella::cooking {

/// The deep fryer. Food falls into the basket; a touch lowers that into the oil, where food turns golden, and the next
/// touch raises it.
class Fry final : public StationScene {
public:
    Fry(App& app, const SceneSetup& setup);

private:
    /// A food that went down with the basket.
    struct Dip {
        Handle<FoodObject> food;
        float pOldEffectAlpha = 0;
        Connection browning;
    };

    void insertObject(FoodObject& food, const Arrival& arrival) override;
    void stopCooking(FoodObject& food) override;

    void toggleFryer();
    void moveBasket(float distance);
    void fryObject(FoodObject& food);
    Vec2 getCreationPosition() const;
    void arrangeZIndex();

    Image& fryerBack;
    Image& basketBack;
    Image& basketFront;
    Image& handle;
    Image& fryerFront;
    Group& oil;
    Group& bubbles;
    std::vector<DisplayObject*> basketParts;
    std::vector<Dip> dips;
    bool basketDown = false;
    Connection basketMove; ///< Holds the physics world still.
};

} // namespace pimbella::cooking
