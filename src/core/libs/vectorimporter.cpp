/*
 * Turns a JSON drawing into lists of points and then into lines and polygons of a group. Each list
 * of entries becomes one ShapeData, with its curves flattened and its colours scaled while it is
 * parsed. The constructor then makes a display object from each, applies stroke and opacity, and
 * keeps object and data together. Colours stay in the properties as JSON, and fill() and stroke()
 * read them from there at each call.
 */
#include "core/libs/vectorimporter.hpp"

namespace pimbella {

namespace {

/// The leading numbers of a list.
std::vector<float> numbersOf(const Json& list) {
    constexpr double kLargest = 1e9;
    std::vector<float> numbers;
    if (!list.is_array()) return numbers;
    for (const Json& value : list) {
        // Reading stops at the first bad value instead of skipping it, so that later numbers
        // cannot slide into the wrong place: [1, 2, "x", 4] gives 1 and 2.
        if (!value.is_number() || std::abs(value.get<double>()) > kLargest) break;
        numbers.push_back(value.get<float>());
    }
    return numbers;
}

std::optional<Color> colorOf(const Json& list) {
    const std::vector<float> c = numbersOf(list);
    if (c.size() < 3) return std::nullopt;
    return Color{c[0], c[1], c[2], c.size() > 3 ? c[3] : 1};
}

void toUnitRange(Json& shape, const char* colour) {
    if (!shape.contains(colour) || !colorOf(shape[colour])) return;
    for (std::size_t i = 0; i < 3; ++i) shape[colour][i] = shape[colour][i].get<float>() / 255;
}

/// A segment is its start, its control points if it is a curve, and its end.
void addSegment(std::vector<Vec2>& points, const Json& segment, std::size_t pointCount, int subdivisions) {
    const std::vector<float> numbers = numbersOf(segment);
    if (numbers.size() < 2 * pointCount) return;
    const auto p = [&](std::size_t i) { return Vec2{numbers[2 * i], numbers[2 * i + 1]}; };
    // Only the first segment adds its start. Later ones are taken to begin where the last one
    // ended, so the shared point is not doubled.
    if (points.empty()) points.push_back(p(0));
    for (int i = 1; i <= subdivisions; ++i) {
        // Dividing by one more than the subdivisions keeps t below 1: five of them give 1/6 to
        // 5/6, and the end is added after the loop. A line passes 0, so its missing third and
        // fourth points are never read.
        const float t = static_cast<float>(i) / static_cast<float>(subdivisions + 1);
        const float u = 1 - t;
        points.push_back(p(0) * (u * u * u) + p(1) * (3 * u * u * t) + p(2) * (3 * u * t * t) + p(3) * (t * t * t));
    }
    points.push_back(p(pointCount - 1));
}

std::optional<ShapeData> parseShape(const Json& entries, const VectorOptions& options) {
    ShapeData shape;
    for (const Json& entry : entries) {
        if (!entry.is_object()) continue;
        for (const auto& [field, value] : entry.items()) {
            if (field == "line") {
                addSegment(shape.points, value, 2, 0);
            } else if (field == "bezier") {
                addSegment(shape.points, value, 4, options.bezierSubdivisions);
            } else {
                shape.properties[field] = value;
            }
        }
    }
    if (shape.points.size() < 2) return std::nullopt;

    shape.closed = shape.points.front() == shape.points.back();
    if (!shape.closed && options.makeOpenShapesLines) shape.properties.erase("fill");
    toUnitRange(shape.properties, "fill");
    toUnitRange(shape.properties, "stroke");
    // The points are counted while a closed shape still has its start repeated at the end, so a
    // triangle has four here. The repeat is dropped next, and addShape puts it back for a line.
    shape.isLine = !shape.fill() || shape.points.size() == 2;
    if (shape.closed) shape.points.pop_back();
    shape.bounds = Box::around(shape.points);
    return shape;
}

Shape& addShape(Group& group, const ShapeData& data) {
    if (data.isLine) {
        std::vector<Vec2> points = data.points;
        if (data.closed) points.push_back(points.front());
        return group.addLine(points, 1);
    }
    Polygon& polygon = group.addPolygon(data.points, data.bounds.centre());
    polygon.fill.color = data.fill().value_or(kClear);
    return polygon;
}

} // namespace

std::optional<Color> ShapeData::fill() const {
    return colorOf(memberOf(properties, "fill"));
}

std::optional<Color> ShapeData::stroke() const {
    return colorOf(memberOf(properties, "stroke"));
}

std::vector<ShapeData> parseVectorDrawing(const Json& file, const VectorOptions& options) {
    std::vector<ShapeData> shapes;
    if (!file.is_array()) return shapes;
    Box whole;
    for (const Json& entries : file) {
        if (auto shape = parseShape(entries, options)) whole.include(shapes.emplace_back(std::move(*shape)).bounds);
    }
    if (!options.autoCenter) return shapes;
    for (ShapeData& shape : shapes) {
        // All shapes move by the centre of the whole drawing, so they keep their places relative
        // to each other.
        for (Vec2& point : shape.points) point -= whole.centre();
        shape.bounds = Box::around(shape.points);
    }
    return shapes;
}

VectorDrawing::VectorDrawing(Engine& engine, const FileRef& file, const VectorOptions& options) : Group(engine) {
    alpha = options.alpha;
    for (ShapeData& data : parseVectorDrawing(loadJson(engine.files, file).value_or(Json()), options)) {
        Shape& shape = addShape(*this, data);
        if (const auto stroke = data.stroke())
            shape.setStroke(numberOf(data.properties, "strokeWidth") * options.strokeWidthScalar, *stroke);
        // Opacity is in percent, so 50 gives 0.5. Without the field, the alpha of the options
        // comes through unchanged.
        shape.alpha = numberOf(data.properties, "opacity", alpha * 100) / 100;
        bounds.include(data.bounds);
        // The data is moved last because the steps above still read it.
        parts.push_back({&shape, std::move(data)});
    }
}

} // namespace pimbella
