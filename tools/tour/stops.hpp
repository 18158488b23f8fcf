#pragma once

#include "drive/driver.hpp"

namespace pimbella::tour {

/// A screen or an overlay in a state worth looking at, measuring, and handing to a toddler.
struct Stop {
    std::string_view name;

    /// Leads there from the main menu, mostly by touches.
    void (*reach)(Driver&);

    /// What a child does there before each frame. Null where the screen is only watched.
    void (*play)(Driver&, int frame) = nullptr;

    /// The app itself never leaves anyone here, so there need be no way back.
    bool deadEnd = false;
};

/// Every screen and overlay of the app. Benchmarks, screenshots, the soak and the memory check all go by this list.
const std::vector<Stop>& stops();

/// Throws for a name that is not in the list.
const Stop& stopNamed(std::string_view name);

/// Goes to the stop from wherever the app is.
void visit(Driver& driver, const Stop& stop);

// The list's parts, by activity.
std::vector<Stop> openingStops();
std::vector<Stop> geographyStops();
std::vector<Stop> cookingStops();
std::vector<Stop> reserveStops();
std::vector<Stop> dressUpStops();

// What the parts share.

/// Changes scene and waits for the end of the fade.
void enter(Driver& driver, const char* name, const SceneParams& params = {});

/// Waits until something has slid to its place, and taps it.
void press(Driver& driver, const drive::Query& query);

/// One frame of a finger that swings to either side of a point and back in two seconds, and then takes a new hold.
void swing(Driver& driver, int frame, Vec2 around, Vec2 reach);

} // namespace pimbella::tour
