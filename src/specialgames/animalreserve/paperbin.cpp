/*
 * Shows one of two pictures of equal size, the open or the closed bin, and springs the pair into
 * view or shrinks it away.
 */
#include "specialgames/animalreserve/paperbin.hpp"

#include "core/libs/pressable.hpp"
#include "specialgames/animalreserve/folders.hpp"

namespace pimbella::reserve {

namespace {
constexpr Size kSize{109, 109};
} // namespace

PaperBin::PaperBin(Engine& engine, Vec2 at)
    : Group(engine), pOpened(addImage(inImages("openedbin.png"), kSize)),
      pClosed(addImage(inImages("closedbin.png"), kSize)) {
    moveTo(at);
    setOpen(false);
}

void PaperBin::setOpen(bool open) {
    pOpened.visible = open;
    pClosed.visible = !open;
}

void PaperBin::showPaperBin() {
    // It may still be on its way out.
    cancelTweens().visible = true;
    springBack(*this, 500ms);
}

void PaperBin::hidePaperBin(Millis time) {
    // The bin stays visible until the shrinking ends, so showPaperBin has to cancel this tween
    // first.
    cancelTweens().tween({.scale = kTiny, .time = time, .onComplete = [this] { visible = false; }});
}

} // namespace pimbella::reserve
