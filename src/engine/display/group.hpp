#pragma once

#include "engine/display/displayobject.hpp"
#include "engine/text/textoptions.hpp"

namespace engine {

class Circle;
class Image;
class Line;
class Polygon;
class Rect;
class Text;

/// Holds display objects, the last one in front. Controls derive from it, and so share the life of what they show.
class Group : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    /// A plain group ignores its anchor. This one is placed by the bounds of its children, hidden ones included.
    bool anchorChildren = false;

    /// The children do not cover each other (tiles, say), so they may be drawn in the order that is cheapest.
    bool unordered = false;

    /// There are many small children with few pictures among them (a crowd, say), so it pays to find out in every
    /// frame which of them do not cover each other and can be drawn together. It looks the same.
    bool crowded = false;

    /// Shows, and takes input, only inside this box, which then also stands for the group's bounds. It stays upright
    /// on screen.
    std::optional<Box> clip;

    /// Makes `T(engine, args...)` as the front child.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(engine(), std::forward<Args>(args)...)));
    }

    Group& addGroup(Vec2 at = {});
    Group& addAnchoredGroup(Vec2 at = {});
    Rect& addRect(Size size, Vec2 at = {}, Color color = kWhite);
    Rect& addHitArea(Size size, Vec2 at = {}); ///< Unseen, but takes input.
    Circle& addCircle(float radius, Vec2 at = {}, Color color = kWhite);
    Polygon& addPolygon(std::span<const Vec2> points, Vec2 at = {});
    Line& addLine(std::span<const Vec2> points, float width, Color color = kWhite);
    Text& addText(TextOptions options, Vec2 at = {}, Color color = kWhite);

    /// A picture that cannot be loaded is logged. `tryAddImage` then adds nothing; `addImage` adds a blank without
    /// bounds, so that a screen need not test each of its pictures.
    Image& addImage(const FileRef& file, Size size, Vec2 at = {});
    Image* tryAddImage(const FileRef& file, Size size, Vec2 at = {});

    /// Moves an object here, in front. It keeps its local numbers, so it may jump on screen.
    void insert(DisplayObject& object);

    /// As `insert`, but the object's position changes so that its anchor stays where it is on screen.
    void insertKeepingPlace(DisplayObject& object);

    /// A copy, back to front, so that the caller may change the group while walking it.
    std::vector<DisplayObject*> children() const;
    std::size_t childCount() const { return children_.size(); }
    void removeChildren();

    /// Cancels the tweens of the group and of everything in it.
    void cancelTweensInside();

    Group* asGroup() override { return this; }
    Box localBounds() const override;

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;
    bool hit(Vec2 point, std::vector<DisplayObject*>& hitsInside) override;
    bool usesAnchor() const override { return anchorChildren; }

private:
    friend class DisplayObject;
    using Children = std::vector<std::unique_ptr<DisplayObject>>;

    DisplayObject& adopt(std::unique_ptr<DisplayObject> child);
    std::unique_ptr<DisplayObject> release(const DisplayObject& child);
    Children::iterator find(const DisplayObject& child);
    void raise(const DisplayObject& child);
    void lower(const DisplayObject& child);

    Children children_;
};

} // namespace engine
