/*
 * Reduces rectangles, circles and polygons to a ring of points, which Shape then fills, strokes
 * and tests for hits. The points and their bounds are set on construction, and the triangles for
 * the fill are made from them at the first draw that needs them. Open shapes have only a stroke.
 */
#include "engine/display/shapes.hpp"

#include "engine/base/polygon.hpp"
#include "engine/engine.hpp"
#include "engine/render/paths.hpp"

namespace engine {

namespace {

std::vector<Vec2> cornersOf(Size size) {
    const Box box = Box::centred(size);
    return {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
}

// A radius of 100 gives 12.5, cut to 12, plus 1, times 4: 52 points. Small circles have at least
// 12 points, and from a radius of about 615 the number stays at 128.
std::vector<Vec2> rimOf(float radius) {
    // A multiple of four, so that the bounds are exact; enough to stay within a fifth of a unit of the circle.
    const int count = 4 * std::clamp(static_cast<int>(1.25F * std::sqrt(std::abs(radius))) + 1, 3, 32);
    std::vector<Vec2> rim;
    rim.reserve(count);
    for (int i = 0; i < count; ++i)
        rim.push_back(Vec2::polar(radius, 360.0F * static_cast<float>(i) / static_cast<float>(count)));
    return rim;
}

// Shifts the points so that the middle of their bounds is the origin: x from 0 to 10 becomes -5 to
// 5. Where the points lay before is lost.
std::vector<Vec2> centred(std::span<const Vec2> points) {
    const Vec2 centre = Box::around(points).centre();
    std::vector<Vec2> result(points.begin(), points.end());
    for (Vec2& point : result) point -= centre;
    return result;
}

} // namespace

Shape::Shape(Engine& engine, std::span<const Vec2> points, bool closed)
    : DisplayObject(engine), points_(withoutRepeats(points, closed)), closed_(closed), bounds_(Box::around(points)) {}

void Shape::setFillPicture(const FileRef& file) {
    fill.texture = engine().textures.load(file);
    file_ = file.name;
}

void Shape::setStroke(float width, Color color) {
    strokeWidth = width;
    // Replaces the whole paint, so a brush picture set earlier is dropped.
    stroke = {.color = color};
}

void Shape::setBrush(float width, const FileRef& file) {
    strokeWidth = width;
    stroke = {.texture = engine().textures.load(file)};
}

Description Shape::describeAs(std::string_view kind) const {
    return {.kind = kind, .file = file_, .fill = fill.color};
}

// Maps local units to picture coordinates. With a width of 100 and a fillScale.x of 0.5 the span
// is 50, so x from -50 to 50 gives -1 to 1 around the centre plus fillOffset. A span of zero would
// divide by zero, so it gives the default transform.
Transform Shape::toFill() const {
    const Vec2 span{bounds_.width() * fillScale.x, bounds_.height() * fillScale.y};
    if (span.x == 0 || span.y == 0) return {};
    return Transform::translation(kCentre + fillOffset) * Transform::scaling(1 / span.x, 1 / span.y);
}

void Shape::draw(Canvas& canvas, const DrawState& state) const {
    // Skips what lies wholly outside the clip, with room for the stroke and one pixel more.
    if (state.transform.apply(bounds_.grown(strokeWidth)).grown(1).intersection(state.clip).empty()) return;
    if (closed_ && fill.color.a > 0) {
        // Kept for later frames, which holds only as long as points_ does not change.
        if (triangles_.empty()) triangles_ = triangulate(points_);
        fillRing(canvas, state, fill, points_, triangles_, toFill());
    }
    drawStroke(canvas, state);
}

void Shape::drawStroke(Canvas& canvas, const DrawState& state) const {
    strokePath(canvas, state, stroke, points_, closed_, strokeWidth);
}

// A closed shape is hit inside its ring, whatever its stroke; the bounds are a cheap first test.
// An open one is hit within half the stroke width of a segment, so a width of 10 reaches 5 units
// to each side.
bool Shape::hit(Vec2 point, std::vector<DisplayObject*>& /*hitsInside*/) {
    if (closed_) return bounds_.contains(point) && ringContains(points_, point);
    for (std::size_t i = 1; i < points_.size(); ++i) {
        if (distanceToSegment(point, points_[i - 1], points_[i]) <= strokeWidth / 2) return true;
    }
    return false;
}

Rect::Rect(Engine& engine, Size size) : Shape(engine, cornersOf(size), true) {}

void Rect::draw(Canvas& canvas, const DrawState& state) const {
    // A slanted rectangle takes the general path through its triangles.
    if (state.transform.b != 0) return Shape::draw(canvas, state);
    // Upright edges stay hard, so that translucent strips laid side by side show no seam.
    canvas.rect(state, fill, localBounds(), toFill().apply(localBounds()));
    drawStroke(canvas, state);
}

Circle::Circle(Engine& engine, float radius) : Shape(engine, rimOf(radius), true) {}

Polygon::Polygon(Engine& engine, std::span<const Vec2> points) : Shape(engine, centred(points), true) {}

} // namespace engine
