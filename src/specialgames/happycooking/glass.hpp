#pragma once

#include "specialgames/happycooking/food/taste.hpp"
#include "specialgames/happycooking/hub/tilt.hpp"

namespace pimbella::cooking {

/// What is in the glass. It lasts for the run, and the blender sets its taste.
struct GlassContents {
    Color color{0, 0, 1};
    TasteId taste = TasteId::GoodTaste;

    void setTaste(std::optional<TasteId> drink = {}) { taste = drink.value_or(TasteId::GoodTaste); }
    TasteId getTaste() const { return taste; }
};

/// The glass slides in and fills when a drink comes back from the blender. Once full, it can be dragged to the
/// character's mouth, or tilted off the table.
class Glass : public Group {
public:
    struct Options {
        Vec2 home;
        Vec2 mouth;
        std::function<void()> onGiven; ///< Answers with `drink` or `nodrink`.
    };

    Glass(Engine& engine, GlassContents& contents, Options options);

    /// Without a colour, it fills with the last one.
    void show(std::optional<Color> color = {});
    void hide();
    void drink();
    void nodrink();
    void onAccelerometer(float tilt);

    /// Skips to the end of whatever it is doing, so that it is never left half full or in mid-air.
    void settle();

private:
    enum class State { Hidden, Filling, Full, Given };

    Image& addLayer(const char* name);
    Image& addLiquid(const char* name);
    void pour(const Tween& tween, const char* sound);
    void drop();

    GlassContents& contents;
    Options options;
    std::array<Image*, 2> liquids{}; ///< Behind and in front of the straw.
    State state = State::Hidden;
    Sliding sliding;
};

} // namespace pimbella::cooking
