#pragma once

#include "specialgames/happycooking/stations/floating.hpp"
#include "specialgames/happycooking/stations/hob.hpp"

namespace pimbella::cooking {

/// The pot. Food bobs in the water and turns pale; hard stirring makes it splash, and can throw food out.
class Boil final : public Hob {
public:
    Boil(App& app, const SceneSetup& setup);

private:
    /// Anything in the water: a food, the spoon, a bubble or a slice of the surface.
    struct Entry {
        Handle<DisplayObject> object;
        Handle<FoodObject> food;
        std::optional<FloatingData> pFloatingData; ///< Of a food.
        Connection glide;                          ///< It floats once this is over.

        bool floats() const { return food && !glide.active(); }
    };

    void insertObject(FoodObject& food, const Arrival& arrival) override;
    void dressFood(Property condiment) override;
    void stopCooking(FoodObject& food) override;

    PotSpot getCreationPosition() const;
    void moveSpoon(float to);
    void onEnterFrame();
    void splash();
    void throwOut(FoodObject& food, float side);
    void arrangeZIndex();

    Image& spoon;
    Image& potFront;
    std::vector<Entry> depthList;
    std::vector<Handle<Emitter>> splashes;
    Agitation agitation;
};

} // namespace pimbella::cooking
