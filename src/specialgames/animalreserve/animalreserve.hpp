#pragma once

#include "core/appscene.hpp"
#include "core/libs/factories/slider.hpp"
#include "core/libs/pinchzoom/multitouch.hpp"
#include "specialgames/animalreserve/animalreservemenu.hpp"
#include "specialgames/animalreserve/board/editor.hpp"
#include "specialgames/animalreserve/board/surroundings.hpp"
#include "specialgames/animalreserve/reservefile.hpp"

namespace pimbella::reserve {

/// The screen of one reserve, which the child can always pan and zoom. With the menu closed its animals wander; with
/// it open they stand still and the board can be edited. It is saved when it is left and when the app is suspended.
class AnimalReserve : public SoleScene {
public:
    /// The scene for `ReserveParams`; or, when they name no reserve that can be opened, a relay to the list.
    static std::unique_ptr<Scene> enter(App& app, const SceneSetup& setup);

    AnimalReserve(App& app, const SceneSetup& setup, LoadedReserve reserve);

    Board& board() const { return boardGroup; }

private:
    void willShow(const SceneParams& params) override;
    void willHide() override;
    void destroy() override;

    Slider& addZoomSlider();
    void togglePause();
    void onMultitouch(const MultitouchEvent& event);
    void save() { file.save(editor.record()); }

    ReserveFile file;
    Backdrop& background;
    Board& boardGroup;
    AnimalReserveMenu& menu;
    Editor editor;
    Slider& slider;
    PinchZoom pinch{boardGroup, {.suppressRotation = true}};
    float scaleAtLastFinger = kMinZoom;
};

} // namespace pimbella::reserve
