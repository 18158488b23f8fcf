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
    Json properties = Json::object(); ///< Every field of the shape but its segments, such as "colorId".
    std::optional<Color> fill;
    std::optional<Color> stroke;
    bool isLine = false;
    bool closed = false;
    Box bounds;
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
