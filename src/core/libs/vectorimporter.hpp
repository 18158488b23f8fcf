#pragma once

#include "core/prelude.hpp"
#include "engine/storage/json.hpp"

namespace pimbella {

struct VectorOptions {
    int bezierSubdivisions = 5;
    float strokeWidthScalar = 1;
    bool makeOpenShapesLines = false;
    bool autoCenter = false;
    float alpha = 1;
};

/// One shape of a drawing file, with its curves flattened.
struct ShapeData {
    std::vector<Vec2> points;
    /// Every field of the shape but its segments, such as "colorId". The first three numbers of "fill" and "stroke"
    /// are turned from 0-255 into 0-1; any others stay as they are.
    Json properties = Json::object();
    bool isLine = false;
    bool closed = false;
    Box bounds;

    // From the properties; nothing when a colour is absent or has fewer than three numbers.
    std::optional<Color> fill() const;
    std::optional<Color> stroke() const;
};

/// The shapes that have at least two points, in the order of the file. What is malformed is passed over.
std::vector<ShapeData> parseVectorDrawing(const Json& file, const VectorOptions& options);

/// A drawing file as a group of lines and polygons. A file that cannot be read leaves it empty.
class VectorDrawing : public Group {
public:
    struct Part {
        Shape* object;
        ShapeData pShapeData;
    };

    VectorDrawing(Engine& engine, const FileRef& file, const VectorOptions& options = {});

    const std::vector<Part>& shapes() const { return parts; }
    Vec2 getCenter() const { return bounds.centre(); }
    Size getSize() const { return bounds.size(); }

private:
    std::vector<Part> parts;
    Box bounds;
};

} // namespace pimbella
