#pragma once

#include "core/prelude.hpp"

namespace pimbella::cooking {

enum class Animated : bool { No, Yes };

/// A panel that slides in from a side of the kitchen and nudges the table aside. A tap on its handle, or a swipe of
/// it, opens and closes it.
class SlidingPanel : public Group {
public:
    struct Track {
        float pHiddenPosition;
        float pVisiblePosition;
        float tableShift;
    };

    SlidingPanel(Engine& engine, DisplayObject& table, Track track);

    Signal<> onWillShow;

    bool shown() const { return pVisible; }
    virtual void show();
    virtual void hide(Animated animated);

protected:
    void addHandle(Size size, Vec2 at);

private:
    void toggle();
    void slide(float to, float tableTo, Easing ease);
    bool onHandleTouch(DisplayObject& handle, const Touch& touch);

    DisplayObject& table;
    Track track;
    bool pVisible = false;
    float grip = 0;
};

} // namespace pimbella::cooking
