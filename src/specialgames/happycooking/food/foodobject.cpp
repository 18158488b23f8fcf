#include "specialgames/happycooking/food/foodobject.hpp"

#include "core/libs/geometry.hpp"
#include "specialgames/happycooking/assets.hpp"

namespace pimbella::cooking {

namespace {
constexpr float kBrushWidth = 5;
constexpr std::size_t kBodyPoints = 8;
} // namespace

FoodObject::FoodObject(Engine& engine, CatalogueItem item, Outline outline, FoodPicture picture)
    : Polygon(engine, outline), pXML(std::move(item)), pPolygonVertices(std::move(outline)) {
    setPicture(std::move(picture));
    setBrush(kBrushWidth, imagePath("brush.png"));
}

void FoodObject::setPicture(FoodPicture picture) {
    shown = std::move(picture);
    setFillPicture(shown.file);
    fill.overlay = nullptr;
    doneness() = 0;
    fillScale = {shown.size.width / std::max(width(), kTiny), shown.size.height / std::max(height(), kTiny)};
    fillOffset = shown.offset;
}

void FoodObject::addBody(float density) {
    body.remove();
    // An even stride suits an evenly traced outline, but would miss the two ends of a cut. For a piece, the physics
    // world picks the corners that matter.
    Outline shape = isSplit ? pPolygonVertices : simplifyPolygon(pPolygonVertices, kBodyPoints);
    body = engine().physics.addBody(*this, {.shape = std::move(shape), .density = density, .friction = 1, .bounce = 0});
}

void FoodObject::showPlainly() {
    setScale(1);
    alpha = 1;
    anchor = kCentre;
}

} // namespace pimbella::cooking
