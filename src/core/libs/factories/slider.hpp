#pragma once

#include "core/prelude.hpp"

namespace pimbella {

struct SliderOptions {
    enum class Orientation { Horizontal, Vertical };

    float width = 100; ///< The length of the knob's way.
    Orientation orientation = Orientation::Horizontal;
    std::optional<std::string> text;
    float fontSize = 30;
    std::function<void(int)> callback; ///< After every move of the knob, changed or not.
};

/// A knob on a track, for whole values from 0 (left, or bottom) to 100.
class Slider : public Group {
public:
    Slider(Engine& engine, SliderOptions options);

    /// Clamps and rounds; does not call back.
    void setValue(float wanted);
    int getValue() const { return value; }

private:
    bool onKnobTouch(const Touch& touch);
    void showValue(float rounded);
    bool vertical() const { return options.orientation == SliderOptions::Orientation::Vertical; }

    SliderOptions options;
    Handle<Image> knob;
    Handle<Text> valueText;
    Vec2 grip;
    int value = 0;
};

Slider& newSlider(Group& parent, Vec2 at, SliderOptions options);

} // namespace pimbella
