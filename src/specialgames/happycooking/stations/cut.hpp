#pragma once

#include "core/libs/slashtrail.hpp"
#include "specialgames/happycooking/stations/stationscene.hpp"

namespace pimbella::cooking {

/// The cutting board. A touch that starts on a food drags it; one that starts elsewhere and crosses a food cuts it in
/// two, the moment the finger leaves it.
class Cut final : public StationScene {
public:
    Cut(App& app, const SceneSetup& setup);

private:
    /// One finger's stroke.
    struct Swipe {
        SlashTrail trail;
        Handle<FoodObject> food;    ///< The first one that it has run onto.
        std::vector<Vec2> captured; ///< Its points since then.
    };

    void insertObject(FoodObject& food, const Arrival& arrival) override;
    void dressFood(Property condiment) override { collection.season(collection.getObjects(), condiment); }
    void stopCooking(FoodObject& food) override;

    void addWalls() const;
    bool slashing() const;
    FoodObject* foodAt(Vec2 point) const;
    void drawSlashLine(const Touch& touch);
    void capture(Swipe& swipe, Vec2 from, Vec2 to);
    void finishCut(Swipe& swipe, Vec2 exit);
    void splitItem(FoodObject& food, Vec2 p, Vec2 q);
    void animateObjectToDestroy(FoodObject& crumb) const;
    void createSplash(Color color, Vec2 at) const;

    std::map<int, Swipe> swipes; ///< By finger.
    Handle<FoodObject> dragged;
    Timer soundGate{untilHidden};
};

} // namespace pimbella::cooking
