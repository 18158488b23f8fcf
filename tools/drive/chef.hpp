#pragma once

#include "drive/driver.hpp"
#include "specialgames/happycooking/objecthelper.hpp"

namespace pimbella::cooking {

using Food = Handle<FoodObject>;

/// A child in the kitchen, who does everything by touch. A step that does not lead where it should throws.
class Chef {
public:
    explicit Chef(Driver& driver) : driver(driver) {}

    void until(const std::function<bool()>& done, Millis limit = 10s);

    /// Until it has not moved for a few frames.
    void settle(const std::function<Vec2()>& position);
    void settle(const Food& food);
    void settle(const drive::Query& query);

    Box fridge() const { return driver.find({.file = "fridgebackground"}).bounds; }
    bool fridgeOpen() const { return fridge().xMin > driver.app().gWideScreenCorrection - 1; }

    Food pick(const std::string& name); ///< A copy of a food from the fridge, as it appears.
    Food take(const std::string& name); ///< A food at rest on the table, in a group of its own.
    static Vec2 gripOf(const Food& food);

    /// Carries a food to the right edge, where the stations panel opens, and drops it on an icon.
    void dropOnIcon(const Food& food, const std::string& icon);
    void visit(const Food& food, const std::string& icon, const char* station);
    void leaveStation();

    Driver& driver;
    ObjectHelper& model = driver.app().runState<ObjectHelper>();
    const Vec2 centre = driver.engine().screen.centre();
};

} // namespace pimbella::cooking
