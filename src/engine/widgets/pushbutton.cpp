/*
 * Builds a button from an optional image, an optional pressed image and a label, and switches
 * their looks with the touch state. Touches, enabling and label changes all pass through
 * `showPressed`, which keeps the parts in step with `pressed_`.
 */
#include "engine/widgets/pushbutton.hpp"

#include "engine/engine.hpp"

namespace engine {

PushButton::PushButton(Engine& engine, const PushButtonOptions& options) : Group(engine), options_(options) {
    if (options.image) {
        image_ = tryAddImage(*options.image, options.size);
        if (options.pressedImage) pressedImage_ = tryAddImage(*options.pressedImage, options.size);
    } else {
        // Without an image, this area gives the button its size for touches.
        addHitArea(options.size);
    }
    setLabel(options.label.text);
    onTouch([this](const Touch& touch) { return handle(touch); });
}

void PushButton::setEnabled(bool enabled) {
    touchable = enabled;
    if (!enabled) showPressed(false);
}

void PushButton::setLabel(std::string text) {
    if (label_ != nullptr) label_->remove();
    TextOptions label = options_.label;
    label.text = std::move(text);
    label.width = options_.size.width;
    label_ = label.text.empty() ? nullptr : &addText(std::move(label));
    // The label is a new object, so it needs the colour of the current state.
    showPressed(pressed_);
}

bool PushButton::handle(const Touch& touch) {
    if (touch.began()) takeFocus(touch);
    if (!hasFocus(touch)) return false;
    // Focus outlasts leaving the box: sliding off shows the button released, and sliding back
    // shows it pressed again.
    showPressed(touchable && !touch.released() && Box::centred(options_.size).contains(contentToLocal(touch.position)));
    return true;
}

void PushButton::showPressed(bool pressed) {
    pressed_ = pressed;
    if (pressedImage_ != nullptr) pressedImage_->visible = pressed;
    // Without a pressed image the normal one stays visible, so the button does not vanish under
    // the finger.
    if (image_ != nullptr) image_->visible = !pressed || pressedImage_ == nullptr;
    if (label_ != nullptr) label_->color = pressed ? options_.pressedLabelColor : options_.labelColor;
}

} // namespace engine
