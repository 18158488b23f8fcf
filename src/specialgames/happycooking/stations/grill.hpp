#pragma once

#include "specialgames/happycooking/stations/hob.hpp"

namespace pimbella::cooking {

/// The grill pan. Food can be pushed about while it darkens; left too long, it smokes and then bursts.
class Grill final : public Hob {
public:
    Grill(App& app, const SceneSetup& setup);

private:
    void insertObject(FoodObject& food, const Arrival& arrival) override;
    void dressFood(Property condiment) override { collection.season(collection.getObjects(), condiment); }
    void stopCooking(FoodObject& food) override;

    void addRing() const;
    void makeMovable(FoodObject& food);
    void fryObject(FoodObject& food);
    void burnObject(FoodObject& food);

    Image& front;
    Handle<Emitter> smoke;
};

} // namespace pimbella::cooking
