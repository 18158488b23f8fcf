/*
 * Fills the panel with the cupboard picture and one skeleton per station, and finds the station
 * under a tap or a dragged food. hover runs for every move of the food and keeps a flag per icon,
 * so an animation starts only when the food enters or leaves that icon's box.
 */
#include "specialgames/happycooking/hub/stationspanel.hpp"

#include "core/app.hpp"
#include "core/helpers.hpp"
#include "core/libs/factories/spineobject.hpp"
#include "specialgames/happycooking/assets.hpp"

namespace pimbella::cooking {

namespace {

constexpr float kTravel = 440;
constexpr float kTableShift = -150;

constexpr Prop kCupboard{"kitchen/actionsbackground.png", {585, 820}, {}, kMiddleRight};
// The panel's origin is the middle of the picture's right edge, which puts the top-left corner at
// {-585, -410}.
constexpr Vec2 kCorner{-kCupboard.size.width, -kCupboard.size.height / 2};
constexpr Size kHandle{125, 820};
constexpr float kHandleX = -565 + kHandle.width / 2;

constexpr StationIcon kStations[] = {
    {"grill", {448, 750}, {150, 200}, scene::kGrill},         {"mixer", {275, 750}, {150, 200}, scene::kMix},
    {"knife", {490, 280}, {150, 200}, scene::kCut},           {"pot", {274, 465}, {150, 100}, scene::kBoil},
    {"microwave", {288, 275}, {150, 200}, scene::kMicrowave}, {"fryer", {466, 465}, {150, 100}, scene::kFry},
};

SlidingPanel::Track trackOn(const App& app) {
    const float rightEdge = app.engine.screen.width() - app.gWideScreenCorrection;
    return {rightEdge + kTravel, rightEdge, kTableShift};
}

void perkUp(Skeleton& figure) {
    figure.setAnimation(0, "over", false);
    figure.toFront();
}

} // namespace

StationsPanel::StationsPanel(Engine& engine, App& app, DisplayObject& table)
    : SlidingPanel(engine, table, trackOn(app)) {
    y = engine.screen.centre().y;
    addProp(*this, kCupboard);
    for (const StationIcon& station : kStations) {
        Skeleton* figure = newSpineObject(*this, skeletonIn(imagePath("kitchen/"), station.id), kCorner + station.foot);
        // An icon whose skeleton is missing is left out of icons, so it can be neither tapped nor
        // hovered over.
        if (figure == nullptr) continue;
        icons.push_back({&station, figure});
        figure->whenTapped([this, &station, figure] {
            if (onIconTapped.emit(station)) perkUp(*figure);
        });
    }
    addHandle(kHandle, {kHandleX, 0});
}

std::vector<FileRef> StationsPanel::pictures() {
    return {imagePath(kCupboard.file)};
}

const StationIcon* StationsPanel::hover(Vec2 point) {
    const StationIcon* found = nullptr;
    for (Icon& icon : icons) {
        const Size size = icon.station->hitBox;
        // The foot is the middle of the box's bottom edge. For the grill, {448, 750} with a box of
        // 150 by 200 covers x 373 to 523 and y 550 to 750 of the picture.
        const Box box = Box::centred(size, kCorner + icon.station->foot - Vec2{0, size.height / 2});
        const bool inside = isPointInside(contentToLocal(point), box);
        if (inside && !icon.hovered) perkUp(*icon.figure);
        // Queued rather than set, so that "over" can play to its end first.
        if (!inside && icon.hovered) icon.figure->addAnimation(0, "out", false);
        icon.hovered = inside;
        if (inside) found = icon.station;
    }
    return found;
}

void StationsPanel::calmIcons() {
    for (const Icon& icon : icons) icon.figure->setAnimation(0, "out", false);
}

void StationsPanel::hide(Animated animated) {
    SlidingPanel::hide(animated);
    // Without this an icon left hovered would not perk up when the next food enters it.
    for (Icon& icon : icons) icon.hovered = false;
}

} // namespace pimbella::cooking
