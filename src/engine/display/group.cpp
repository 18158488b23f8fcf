/*
 * Keeps a group's children in one vector that owns them, where the back of the vector is the front
 * of the picture. Each add method builds an object, lets adopt put it at the end, and only then
 * places and colours it. An object changes groups by release from the old parent and adopt by the
 * new one, so it has one owner at a time. Drawing walks the vector forwards and hit testing
 * backwards, and a clip limits both.
 */
#include "engine/display/group.hpp"

#include "engine/engine.hpp"
#include "engine/render/canvas.hpp"

namespace engine {

namespace {

// Returns the object by its own type, so that the calls can be nested around add and the result
// still be returned as a Rect or Circle.
template <class T>
T& placed(T& object, Vec2 at) {
    object.moveTo(at);
    return object;
}

template <class T>
T& filled(T& object, Color color) {
    object.fill.color = color;
    return object;
}

} // namespace

Group& Group::addGroup(Vec2 at) {
    return placed(add<Group>(), at);
}

Group& Group::addAnchoredGroup(Vec2 at) {
    Group& group = addGroup(at);
    group.anchorChildren = true;
    return group;
}

Rect& Group::addRect(Size size, Vec2 at, Color color) {
    return filled(placed(add<Rect>(size), at), color);
}

Rect& Group::addHitArea(Size size, Vec2 at) {
    Rect& area = addRect(size, at);
    area.alpha = 0;
    area.hitTestable = true;
    return area;
}

Circle& Group::addCircle(float radius, Vec2 at, Color color) {
    return filled(placed(add<Circle>(radius), at), color);
}

Polygon& Group::addPolygon(std::span<const Vec2> points, Vec2 at) {
    return placed(add<Polygon>(points), at);
}

Line& Group::addLine(std::span<const Vec2> points, float width, Color color) {
    Line& line = add<Line>(points);
    line.setStroke(width, color);
    return line;
}

Text& Group::addText(TextOptions options, Vec2 at, Color color) {
    Text& text = placed(add<Text>(std::move(options)), at);
    text.color = color;
    return text;
}

Image& Group::addImage(const FileRef& file, Size size, Vec2 at) {
    return placed(add<Image>(file, size), at);
}

// The image loads its picture while it is constructed, so a failure shows only once it has been
// added; the blank is then removed again.
Image* Group::tryAddImage(const FileRef& file, Size size, Vec2 at) {
    Image& image = addImage(file, size, at);
    if (image.loaded()) return &image;
    image.remove();
    return nullptr;
}

// Without a parent there is nothing to release the object from. A group that holds this one is
// refused too, since it would come to own its own owner. An object that is already here just moves
// to the front.
void Group::insert(DisplayObject& object) {
    if (object.removed() || object.parent_ == nullptr) return;
    if (Group* moved = object.asGroup(); moved != nullptr && isInside(*moved)) return;
    adopt(object.parent_->release(object));
}

void Group::insertKeepingPlace(DisplayObject& object) {
    // Must come before the insert, while the object still has its old parent to work out its
    // content position from.
    object.moveTo(contentToLocal(object.contentPosition()));
    insert(object);
}

std::vector<DisplayObject*> Group::children() const {
    std::vector<DisplayObject*> list;
    list.reserve(children_.size());
    for (const auto& child : children_) list.push_back(child.get());
    return list;
}

// Looks at the vector afresh in each round, because removing a child changes it, and stops once
// the group itself is removed.
void Group::removeChildren() {
    while (!removed() && !children_.empty()) children_.back()->remove();
}

void Group::cancelTweensInside() {
    cancelTweens();
    for (const auto& child : children_) {
        if (Group* group = child->asGroup()) {
            group->cancelTweensInside();
        } else {
            child->cancelTweens();
        }
    }
}

// With a clip the children do not count, even if there are none. Otherwise each child's box is
// first brought into this group's coordinates: an unturned, unscaled box from -5 to 5 on a child
// shifted by 20 counts as 15 to 25.
Box Group::localBounds() const {
    if (clip) return *clip;
    Box bounds;
    for (const auto& child : children_) bounds.include(child->toParent().apply(child->localBounds()));
    return bounds;
}

void Group::draw(Canvas& canvas, const DrawState& state) const {
    // Works on a copy, so the narrower clip holds for the children but not for what is drawn after
    // this group. Nested clips can only shrink.
    DrawState inside = state;
    if (clip) inside.clip = state.clip.intersection(state.transform.apply(*clip));
    if (inside.clip.empty()) return;

    // The batch number goes back to endReordering, so both calls must depend on the same
    // condition. If both flags are set, unordered wins and overlaps are ignored.
    const std::size_t firstBatch = unordered || crowded ? canvas.beginReordering() : 0;
    for (const auto& child : children_) child->render(canvas, inside);
    if (unordered || crowded) canvas.endReordering(firstBatch, unordered ? Overlaps::Ignore : Overlaps::Keep);
}

bool Group::hit(Vec2 point, std::vector<DisplayObject*>& hitsInside) {
    if (clip && !clip->contains(point)) return false;
    bool any = false;
    // Front to back. The |= does not stop at the first hit, so the children behind are tested as
    // well and can add to hitsInside.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        any |= (*child)->hitTest(point, hitsInside);
    return any;
}

DisplayObject& Group::adopt(std::unique_ptr<DisplayObject> child) {
    child->parent_ = this;
    // A child that arrives in a group already removed is marked removed too, so it does not
    // outlive its parent's state.
    if (removed()) child->markRemoved();
    return *children_.emplace_back(std::move(child));
}

// The child must be in this group. Ownership is moved out before the erase, which then destroys
// only an empty pointer.
std::unique_ptr<DisplayObject> Group::release(const DisplayObject& child) {
    const auto place = find(child);
    std::unique_ptr<DisplayObject> released = std::move(*place);
    children_.erase(place);
    released->parent_ = nullptr;
    return released;
}

Group::Children::iterator Group::find(const DisplayObject& child) {
    // From the front: what moves or goes is mostly what was added last.
    const auto isChild = [&](const auto& held) { return held.get() == &child; };
    // The base of a reverse iterator lies one place further on: for B in A B C it is C, hence the
    // step back. The child has to be present, or there would be no place to step back to.
    return std::prev(std::find_if(children_.rbegin(), children_.rend(), isChild).base());
}

// Moves the child to the front of the picture and keeps the order of the others: raising B in A B
// C D gives A C D B.
void Group::raise(const DisplayObject& child) {
    const auto place = find(child);
    std::rotate(place, std::next(place), children_.end());
}

// The reverse of raise: lowering C in A B C D gives C A B D.
void Group::lower(const DisplayObject& child) {
    const auto place = find(child);
    std::rotate(children_.begin(), place, std::next(place));
}

} // namespace engine
