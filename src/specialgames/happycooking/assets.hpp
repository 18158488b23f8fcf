#pragma once

#include "core/prelude.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"

namespace pimbella::cooking {

inline std::string imagePath(std::string_view name) {
    return "specialgames/happycooking/images/" + std::string(name);
}

inline std::string soundPath(std::string_view name) {
    return "specialgames/happycooking/sound/" + std::string(name) + ".mp3";
}

inline void playSound(Engine& engine, std::string_view name) {
    engine.audio.play(soundPath(name));
}

/// One of the sounds `name` + 1 to `name` + `count`.
inline void playOneOf(Engine& engine, std::string_view name, int count) {
    playSound(engine, std::string(name) + std::to_string(engine.random.between(1, count)));
}

/// A picture of the game with its size and its place.
struct Prop {
    const char* file;
    Size size;
    Vec2 at;
    Vec2 anchor = kCentre;
};

/// The prop's place counts from `origin`.
inline Image& addProp(Group& parent, const Prop& prop, Vec2 origin = {}) {
    Image& image = parent.addImage(imagePath(prop.file), prop.size, origin + prop.at);
    image.anchor = prop.anchor;
    return image;
}

/// An unseen static body.
struct Wall {
    Size size;
    Vec2 at;
    float rotation = 0;
};

inline Rect& addWall(Group& parent, const Wall& wall, Vec2 origin = {}) {
    Rect& rect = parent.addRect(wall.size, origin + wall.at);
    rect.visible = false;
    rect.rotation = wall.rotation;
    parent.engine().physics.addBody(rect, {.type = BodyType::Static});
    return rect;
}

/// A floor across the screen whose top lies at `floorY`, and a ceiling just above the screen.
inline void addFloorAndCeiling(Group& parent, float floorY) {
    const float width = parent.engine().screen.width();
    addWall(parent, {{width, 150}, {width / 2, floorY + 75}});
    addWall(parent, {{width, 100}, {width / 2, -50}});
}

} // namespace pimbella::cooking
