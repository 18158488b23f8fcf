/*
 * Holds what the hints share: hidden at first, shown by restart(), faded out by hide().
 */
#include "core/libs/instructions/hint.hpp"

namespace pimbella {

Hint::Hint(Engine& engine) : Group(engine) {
    visible = false;
    touchable = false;
}

void Hint::hide() {
    // Otherwise a chain of tweens would keep starting its next move.
    cancelTweensInside();
    tween({.alpha = 0, .time = 500ms, .onComplete = [this] { visible = false; }});
}

Image& Hint::addPicture(const std::string& file, Size size) {
    return addImage(kFolder + file, size);
}

Image& Hint::addFinger() {
    return addPicture("dragicon.png", {109, 96});
}

void Hint::restart(float opacity) {
    // This also drops a fade begun by hide(), whose end would make the restarted hint invisible.
    cancelTweensInside();
    visible = true;
    alpha = opacity;
}

void Hint::fadeTo(float opacity, Millis delay) {
    tween({.alpha = opacity, .time = kPause, .delay = delay});
}

} // namespace pimbella
