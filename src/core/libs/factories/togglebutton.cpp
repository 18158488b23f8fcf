/*
 * Lays two pictures over each other and shows one at a time. The visibility of the "on" picture is
 * the state itself, so whatever changes it must go through setValue() to keep the two opposite.
 */
#include "core/libs/factories/togglebutton.hpp"

namespace pimbella {

ToggleButton::ToggleButton(Engine& engine, const FileRef& onImage, const FileRef& offImage, Size size)
    : Group(engine), on(addImage(onImage, size)), off(addImage(offImage, size)) {
    setValue(false);
    whenTapped([this] { setValue(!getValue()); });
}

void ToggleButton::setValue(bool value) {
    on.visible = value;
    off.visible = !value;
}

ToggleButton& newToggleButton(Group& parent, const FileRef& onImage, const FileRef& offImage, Size size, Vec2 at) {
    auto& toggle = parent.add<ToggleButton>(onImage, offImage, size);
    toggle.moveTo(at);
    return toggle;
}

} // namespace pimbella
