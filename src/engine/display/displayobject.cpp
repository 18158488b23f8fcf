/*
 * Places an object in the display tree, draws it, finds it under a touch and takes it out again.
 * Rendering multiplies toParent onto the transform it is given, and hit testing maps the point
 * back through the inverse of toParent, so what is drawn and what is touched agree. Removal first
 * marks the object and all beneath it, which closes their scopes and drops their listeners, and
 * only then hands it to the engine to be freed later.
 */
#include "engine/display/displayobject.hpp"

#include "engine/engine.hpp"
#include "engine/render/canvas.hpp"

namespace engine {

DisplayObject::DisplayObject(Engine& engine) : Scope(engine.clock), engine_(engine) {}

DisplayObject::~DisplayObject() = default;

DisplayObject& DisplayObject::moveTo(Vec2 position) {
    x = position.x;
    y = position.y;
    return *this;
}

DisplayObject& DisplayObject::setScale(float across, float down) {
    xScale = across;
    yScale = down;
    return *this;
}

bool DisplayObject::isInside(const Group& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->isInside(ancestor));
}

bool DisplayObject::reachable() const {
    const DisplayObject* object = this;
    // The walk must end at the stage: an object in a detached tree runs out of parents and gets
    // false.
    for (; object != nullptr; object = object->parent_) {
        if (object->removed() || !object->touchable || !(object->visible || object->hitTestable)) return false;
        if (object == &engine_.stage) return true;
    }
    return false;
}

DisplayObject& DisplayObject::toFront() {
    if (parent_ != nullptr) parent_->raise(*this);
    return *this;
}

DisplayObject& DisplayObject::toBack() {
    if (parent_ != nullptr) parent_->lower(*this);
    return *this;
}

void DisplayObject::remove() {
    if (removed() || parent_ == nullptr) return;
    markRemoved();
    // What the parent gives up goes to the engine instead of dying here, since remove may be
    // running inside one of the object's own callbacks.
    engine_.freeAfterFrame(parent_->release(*this));
}

void DisplayObject::markRemoved() {
    // Closing comes first: from then on removed() is true, and no new listener or life token can
    // be made.
    close();
    clearListeners();
    // Tokens handed out expire here, not when the memory is freed.
    life_.reset();
    if (Group* group = asGroup()) {
        for (const auto& child : group->children_) child->markRemoved();
    }
}

std::weak_ptr<const void> DisplayObject::lifeToken() const {
    if (!life_ && !removed()) life_ = std::make_shared<char>();
    return life_;
}

Transform DisplayObject::toParent() const {
    const Transform placed = Transform::placed({x, y}, rotation, {xScale, yScale});
    // Brings the anchor to the origin first, so that the object scales and turns about it. With
    // bounds from -50 to 50, a left anchor and x at 10, the edges land at 10 and 110.
    return usesAnchor() ? placed * Transform::translation(-localBounds().pointAt(anchor)) : placed;
}

Transform DisplayObject::toContent() const {
    return parent_ != nullptr ? parent_->toContent() * toParent() : toParent();
}

Vec2 DisplayObject::contentToLocal(Vec2 point) const {
    const auto inverse = toContent().inverse();
    return inverse ? inverse->apply(point) : Vec2{};
}

Vec2 DisplayObject::contentPosition() const {
    return parent_ != nullptr ? parent_->localToContent(position()) : position();
}

void DisplayObject::setMask(const FileRef& file, Vec2 offset) {
    mask_ = engine_.textures.loadMask(file);
    maskOffset_ = offset;
}

Transform DisplayObject::toMask() const {
    const Size size = mask_->size();
    // Read from the right: take off the offset, divide by the size, shift the centre to 0.5. In a
    // mask 200 wide with offset 10, x = 110 becomes 100, then 0.5, then 1. Callers check first
    // that there is a mask.
    return Transform::translation(kCentre) * Transform::scaling(1 / size.width, 1 / size.height) *
           Transform::translation(-maskOffset_);
}

Connection DisplayObject::tween(Tween tween) {
    const auto move = [&](float& value, std::optional<float> target) {
        // Stores the addresses of this object's own fields. Below, a whole position or scale
        // overrides its single parts.
        if (target) tween.values.push_back({&value, *target});
    };
    move(x, tween.position ? tween.position->x : tween.x);
    move(y, tween.position ? tween.position->y : tween.y);
    move(xScale, tween.scale ? tween.scale : tween.xScale);
    move(yScale, tween.scale ? tween.scale : tween.yScale);
    move(rotation, tween.rotation);
    move(alpha, tween.alpha);
    return engine_.tweens.start(*this, tween.values,
                                {tween.time, tween.delay, tween.ease, tween.iterations, std::move(tween.tag),
                                 std::move(tween.onStart), std::move(tween.onComplete)});
}

DisplayObject& DisplayObject::cancelTweens() {
    engine_.tweens.cancel(*this);
    return *this;
}

Connection DisplayObject::onTouch(Owner& owner, TouchListener listener) {
    return removed() ? Connection{} : touches_.connect(owner, std::move(listener));
}

Connection DisplayObject::onTap(Owner& owner, TapListener listener) {
    return removed() ? Connection{} : taps_.connect(owner, std::move(listener));
}

Connection DisplayObject::whenTapped(std::function<void()> action) {
    return onTap([action = std::move(action)](const Tap&) {
        action();
        return true;
    });
}

void DisplayObject::swallowTouches() {
    onTouch([](const Touch&) { return true; });
}

void DisplayObject::swallowTaps() {
    onTap([](const Tap&) { return true; });
}

void DisplayObject::swallowInput() {
    swallowTouches();
    swallowTaps();
}

void DisplayObject::clearListeners() {
    touches_.clear();
    taps_.clear();
    events_.clear();
}

Connection DisplayObject::addEventListener(Owner& owner, EventListener listener) {
    return removed() ? Connection{} : events_.connect(owner, std::move(listener));
}

void DisplayObject::takeFocus(const Touch& touch) {
    engine_.input.setFocus(touch.id, this);
}

void DisplayObject::releaseFocus(const Touch& touch) {
    if (hasFocus(touch)) engine_.input.setFocus(touch.id, nullptr);
}

bool DisplayObject::hasFocus(const Touch& touch) const {
    return engine_.input.focusOf(touch.id) == this;
}

void DisplayObject::render(Canvas& canvas, const DrawState& parentState) const {
    if (!visible || alpha <= 0) return;
    DrawState state = parentState;
    state.transform = parentState.transform * toParent();
    state.alpha *= std::min(alpha, 1.0F);
    if (blend != Blend::Normal) state.blend = blend;
    renderInPlace(canvas, state);
}

void DisplayObject::renderInPlace(Canvas& canvas, DrawState state) const {
    if (!mask_) return draw(canvas, state);
    const auto toLocal = state.transform.inverse();
    if (!toLocal) return;

    if (state.mask == nullptr) {
        state.mask = &mask_;
        // Leads from canvas coordinates back to the object's own and on to the mask, so it also
        // holds for children with transforms of their own.
        state.toMask = toMask() * *toLocal;
        return draw(canvas, state);
    }

    // The shader applies one mask. Inside another one, the object is drawn apart and that picture is masked again.
    Canvas layer = canvas.blankLayer();
    // This relies on begin giving a state without a mask, so that the call takes the branch above
    // and does not come back here.
    renderInPlace(layer, layer.begin(state.transform));
    const TextureRef picture = Texture::fromDrawList(layer.finish());
    // The layer was drawn with the transform already, and applying it again would move the picture
    // twice. The outer mask, alpha and blend are still in the state.
    state.transform = {};
    canvas.rect(state, {.texture = picture}, {0, 0, picture->size().width, picture->size().height});
}

bool DisplayObject::hitTest(Vec2 pointInParent, std::vector<DisplayObject*>& hits) {
    if (!touchable || (!hitTestable && (!visible || alpha <= 0))) return false;
    const auto toLocal = toParent().inverse();
    if (!toLocal) return false;
    const Vec2 point = toLocal->apply(pointInParent);
    // The mask is asked before hit, so a masked-out point adds no children to the list. Those
    // under the point go in before this object, which keeps the order front to back.
    if ((mask_ && !mask_->shows(toMask().apply(point))) || !hit(point, hits)) return false;
    hits.push_back(this);
    return true;
}

} // namespace engine
