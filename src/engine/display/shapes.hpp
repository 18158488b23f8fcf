#pragma once

#include "engine/display/displayobject.hpp"

namespace engine {

/// A figure with a fill and a stroke along its edge. The stroke does not count towards its bounds.
class Shape : public DisplayObject {
public:
    Paint fill;
    Vec2 fillScale{1, 1}; ///< The fill's picture covers the bounds, times this, about their centre.
    Vec2 fillOffset;      ///< Which point of the picture lies at that centre, in fractions from the picture's own.

    Paint stroke; ///< A picture in it is a brush.
    float strokeWidth = 0;

    void setFillPicture(const FileRef& file);
    void setStroke(float width, Color color);
    void setBrush(float width, const FileRef& file);

    Box localBounds() const override { return bounds_; }

protected:
    /// The points are in the shape's own coordinates.
    Shape(Engine& engine, std::span<const Vec2> points, bool closed);

    Description describeAs(std::string_view kind) const;
    void draw(Canvas& canvas, const DrawState& state) const override;
    bool hit(Vec2 point, std::vector<DisplayObject*>& hitsInside) override;
    void drawStroke(Canvas& canvas, const DrawState& state) const;
    Transform toFill() const;

private:
    std::vector<Vec2> points_;
    bool closed_;
    Box bounds_;
    std::optional<std::string> file_;
    mutable std::vector<std::size_t> triangles_; ///< Worked out when first drawn; many shapes only take touches.
};

class Rect : public Shape {
public:
    Rect(Engine& engine, Size size);
    Description describe() const override { return describeAs("rect"); }

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;
    bool hit(Vec2 point, std::vector<DisplayObject*>& /*hitsInside*/) override { return localBounds().contains(point); }
};

class Circle : public Shape {
public:
    Circle(Engine& engine, float radius);
    Description describe() const override { return describeAs("circle"); }
};

/// Any simple polygon, concave too. Its points are moved so that their bounds are centred on its origin.
class Polygon : public Shape {
public:
    Polygon(Engine& engine, std::span<const Vec2> points);
    Description describe() const override { return describeAs("polygon"); }
};

/// An open line through points of its parent's coordinates. It has only a stroke, and ignores its anchor.
class Line : public Shape {
public:
    Line(Engine& engine, std::span<const Vec2> points) : Shape(engine, points, false) {}
    Description describe() const override { return {.kind = "line", .fill = stroke.color}; }

protected:
    bool usesAnchor() const override { return false; }
};

} // namespace engine
