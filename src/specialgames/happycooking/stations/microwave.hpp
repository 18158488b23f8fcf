#pragma once

#include "engine/display/text.hpp"
#include "specialgames/happycooking/stations/stationscene.hpp"

namespace pimbella::cooking {

/// The microwave oven. It cooks for the time that is set; after ten seconds the food trembles, and later it bursts.
class Microwave final : public StationScene {
public:
    Microwave(App& app, const SceneSetup& setup);

private:
    struct Dish {
        Handle<FoodObject> food;
        Vec2 rest;
        Connection glide;
    };

    void insertObject(FoodObject& food, const Arrival& arrival) override;

    void addButton(float y, std::function<void()> action) const;
    void onTapMicroWave();
    void addSeconds(int seconds);
    void setDoorClosed(bool closed);
    void startCooking();
    void timeGoesBy();
    void finishCooking();
    void updateTimeText();

    void onEnterFrame();
    void createSplash(Color color, Vec2 at);
    void arrangeZIndex();

    Image& oven;
    Image& openedDoor;
    Image& closedDoor;
    Text& display;
    Emitter& smoke;
    Group& splashLayer;
    std::vector<Dish> dishes;
    int pTime; ///< Seconds set, or left.
    int elapsed = 0;
    Connection countdown;
};

} // namespace pimbella::cooking
