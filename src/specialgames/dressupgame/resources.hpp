#pragma once

#include <string>

namespace pimbella::dressup {

inline std::string inResources(const std::string& name = "") {
    return "specialgames/dressupgame/resource/" + name;
}

inline std::string inRoomFolder(const std::string& name = "") {
    return inResources("dressingroom/" + name);
}

/// The mount behind a photo, in the album and in the viewer.
inline std::string photoFrame() {
    return inRoomFolder("fotobg.png");
}

} // namespace pimbella::dressup
