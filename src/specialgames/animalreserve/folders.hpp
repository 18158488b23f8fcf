/*
 * Builds the paths of the reserve's pictures and sounds from one root folder, so that callers pass
 * only the part below it. Whether a file exists is not checked.
 */
#pragma once

#include <string>
#include <string_view>

namespace pimbella::reserve {

inline constexpr const char* kFolder = "specialgames/animalreserve/";
inline constexpr const char* kSpeechFolder = "specialgames/animalreserve/speech/";

inline std::string inImages(std::string_view name) {
    return std::string(kFolder).append("images/").append(name);
}

inline std::string inSounds(std::string_view name) {
    return std::string(kFolder).append("sound/").append(name);
}

inline std::string inTerrains(std::string_view name) {
    return inImages("terrains/").append(name);
}

// Avatar 3 gives "specialgames/animalreserve/images/savedgames/avatar3.png".
inline std::string avatarPicture(int avatarId) {
    return inImages("savedgames/avatar").append(std::to_string(avatarId)).append(".png");
}

} // namespace pimbella::reserve
