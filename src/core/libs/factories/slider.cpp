/*
 * A slider from 0 to 100 with a draggable knob, lying along x or standing up along negative y. A
 * drag moves the knob and derives the value from its place; setValue() goes the other way, from
 * value to place. Both end in showValue(), which keeps the whole number and refreshes the label if
 * there is one.
 */
#include "core/libs/factories/slider.hpp"

namespace pimbella {

namespace {

constexpr float kKnobRadius = 30;
constexpr float kCasingWidth = 18;
constexpr float kTextY = -40;

// Halves go up: 2.5 gives 3, and -2.5 gives -2.
float nearest(float value) {
    return std::floor(value + 0.5F);
}

} // namespace

Slider::Slider(Engine& engine, SliderOptions sliderOptions) : Group(engine), options(std::move(sliderOptions)) {
    anchorChildren = true;
    const Vec2 along = vertical() ? Vec2{0, -1} : Vec2{1, 0};
    // The track runs a knob's radius past both ends of the travel, so a width of 200 spans -30 to
    // 230 and the knob never overhangs it.
    const Vec2 track[] = {along * -kKnobRadius, along * (options.width + kKnobRadius)};
    // A white casing with round ends, so that the thin track shows on any background.
    addLine(track, kCasingWidth, kWhite);
    for (const Vec2 end : track) addCircle(kCasingWidth / 2, end, kWhite);
    addLine(track, 6, kRed);

    knob = addImage("resource/common/magnifier.png", {2 * kKnobRadius, 2 * kKnobRadius});
    knob->onTouch([this](const Touch& touch) { return onKnobTouch(touch); });

    if (options.text) {
        addText({.text = *options.text, .fontSize = options.fontSize, .width = options.width - 50}, {-20, kTextY})
            .anchor = kMiddleLeft;
    }
    if (!vertical()) {
        valueText = addText({.text = "0", .fontSize = 30, .width = 70, .align = Align::Right}, {track[1].x, kTextY});
        valueText->anchor = kMiddleRight;
    }
}

bool Slider::onKnobTouch(const Touch& touch) {
    const Vec2 finger = contentToLocal(touch.position);
    if (touch.began()) {
        knob->takeFocus(touch);
        // Remembers where on the knob the finger landed, so that the knob does not jump to centre
        // itself under it.
        grip = finger - knob->position();
    } else if (touch.moved() && knob->hasFocus(touch)) {
        if (vertical()) {
            knob->y = std::clamp(finger.y - grip.y, -options.width, 0.0F);
            // Upwards is negative: with a width of 200, y = -50 gives -25, which is negated to 25.
            showValue(-nearest(knob->y / options.width * 100));
        } else {
            knob->x = std::clamp(finger.x - grip.x, 0.0F, options.width);
            showValue(nearest(knob->x / options.width * 100));
        }
        // Only a drag reports the value; setValue() does not call back.
        if (options.callback) options.callback(value);
    }
    return true;
}

void Slider::setValue(float wanted) {
    showValue(nearest(std::clamp(wanted, 0.0F, 100.0F)));
    // The knob goes to the rounded value: 33.4 on a width of 200 becomes 33 and lands at 66.
    const float way = static_cast<float>(value) / 100 * options.width;
    if (knob) knob->moveTo(vertical() ? Vec2{0, -way} : Vec2{way, 0});
}

void Slider::showValue(float rounded) {
    value = static_cast<int>(rounded);
    if (valueText) valueText->setText(std::to_string(value));
}

Slider& newSlider(Group& parent, Vec2 at, SliderOptions options) {
    auto& slider = parent.add<Slider>(std::move(options));
    slider.moveTo(at);
    return slider;
}

} // namespace pimbella
