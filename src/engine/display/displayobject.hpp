#pragma once

#include "engine/base/transform.hpp"
#include "engine/display/event.hpp"
#include "engine/display/handle.hpp"
#include "engine/display/tween.hpp"
#include "engine/input/events.hpp"
#include "engine/render/paint.hpp"
#include "engine/storage/fileref.hpp"
#include "engine/time/scope.hpp"

namespace engine {

class Canvas;
class Engine;
class Group;
struct DrawState;

inline constexpr Vec2 kTopLeft{0, 0}, kTopCentre{0.5F, 0}, kTopRight{1, 0};
inline constexpr Vec2 kMiddleLeft{0, 0.5F}, kCentre{0.5F, 0.5F}, kMiddleRight{1, 0.5F};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottomCentre{0.5F, 1}, kBottomRight{1, 1};

/// What tools and tests may learn about an object. A group has no kind.
struct Description {
    std::string_view kind;
    std::optional<std::string> file;
    std::optional<std::string> text;
    std::optional<std::string> animation;
    std::optional<Color> fill;
};

/// Something in the display tree. Its parent owns it; make one with the parent's `add` functions.
///
/// It may be removed at any moment, also from inside its own callbacks: it leaves the tree at once, everything that
/// it owns as a scope is cancelled, and it is freed at the end of the frame. Until then it can still be called, to no
/// effect. Whoever keeps it across frames without sharing its fate holds a `Handle`.
class DisplayObject : public Scope {
public:
    using TouchListener = std::function<bool(const Touch&)>;
    using TapListener = std::function<bool(const Tap&)>;
    using EventListener = std::function<void(const Event&)>;

    explicit DisplayObject(Engine& engine);
    virtual ~DisplayObject();

    float x = 0; ///< Where the anchor lies in the parent.
    float y = 0;
    float xScale = 1;
    float yScale = 1;
    float rotation = 0; ///< Degrees, clockwise.
    float alpha = 1;
    Vec2 anchor = kCentre; ///< In fractions of the object's bounds.
    Blend blend = Blend::Normal;
    bool visible = true;
    bool hitTestable = false; ///< Takes input even while hidden or fully transparent.
    bool touchable = true;    ///< When false, input passes through the object and all it holds.
    std::string name;         ///< The id of the layout item that this is the root of, for tools.

    Vec2 position() const { return {x, y}; }
    DisplayObject& moveTo(Vec2 position);
    DisplayObject& setScale(float scale) { return setScale(scale, scale); }
    DisplayObject& setScale(float across, float down);

    // The tree.
    Engine& engine() const { return engine_; }
    Group* parent() const { return parent_; }
    virtual Group* asGroup() { return nullptr; }
    bool isInside(const Group& ancestor) const;

    /// Whether a touch could reach the object now: it is on the stage, and neither it nor any group that holds it is
    /// hidden (unless hit-testable) or untouchable. An open overlay makes the scene beneath it untouchable.
    bool reachable() const;
    DisplayObject& toFront();
    DisplayObject& toBack();
    void remove();
    bool removed() const { return closed(); }
    std::weak_ptr<const void> lifeToken() const;

    /// Keeps something that this object's callbacks use alive until the object is freed.
    void keep(std::shared_ptr<void> companion) { companions_.push_back(std::move(companion)); }

    // Geometry. Pictures, shapes and texts are centred on the origin of their own coordinates, whatever their anchor.
    virtual Box localBounds() const = 0;
    float width() const { return localBounds().width(); } ///< Before scaling and rotation.
    float height() const { return localBounds().height(); }
    Box contentBounds() const { return toContent().apply(localBounds()); }
    Transform toParent() const;
    Transform toContent() const;
    Vec2 localToContent(Vec2 point = {}) const { return toContent().apply(point); }
    Vec2 contentToLocal(Vec2 point) const;
    Vec2 contentPosition() const; ///< Where the anchor lies on screen.

    /// Shows, and takes input, only where the picture is white. It is drawn at its pixel size in units, centred on the
    /// object's origin plus `offset`. A mask that cannot be loaded leaves the object unmasked.
    void setMask(const FileRef& file, Vec2 offset = {});

    Connection tween(Tween tween);
    DisplayObject& cancelTweens();

    // Input. A listener answers whether it consumed the event. It lasts as long as the object, and its owner if given.
    Connection onTouch(TouchListener listener) { return onTouch(*this, std::move(listener)); }
    Connection onTouch(Owner& owner, TouchListener listener);
    Connection onTap(TapListener listener) { return onTap(*this, std::move(listener)); }
    Connection onTap(Owner& owner, TapListener listener);
    Connection whenTapped(std::function<void()> action); ///< Consumes the tap.
    void swallowTouches();
    void swallowTaps();
    void swallowInput();
    /// Forgets every listener: of touches, of taps and of events.
    void clearListeners();
    bool listens() const { return !touches_.empty() || !taps_.empty(); }

    // Named events, which code sends to the object. A listener lasts as long as the object and its owner.
    Connection addEventListener(Owner& owner, EventListener listener);
    void dispatchEvent(const Event& event) { events_.emit(event); }

    void takeFocus(const Touch& touch);
    void releaseFocus(const Touch& touch);
    bool hasFocus(const Touch& touch) const;

    // For the engine and its tools.
    virtual Description describe() const { return {}; }
    void render(Canvas& canvas, const DrawState& parentState) const;
    void renderInPlace(Canvas& canvas, DrawState state) const; ///< `state` already leads to the object's coordinates.

    /// Appends what lies under a point of the parent, front to back, and tells whether anything does.
    bool hitTest(Vec2 pointInParent, std::vector<DisplayObject*>& hits);

protected:
    virtual void draw(Canvas& canvas, const DrawState& state) const = 0;
    virtual bool hit(Vec2 point, std::vector<DisplayObject*>& /*hitsInside*/) { return localBounds().contains(point); }
    virtual bool usesAnchor() const { return true; }

    /// The mouse wheel turned over the object; answers whether it used that.
    virtual bool wheel(Vec2 /*distance*/) { return false; }

private:
    friend class Group;
    friend class Input;

    void markRemoved();
    Transform toMask() const;

    Engine& engine_;
    Group* parent_ = nullptr;
    std::shared_ptr<Texture> mask_;
    Vec2 maskOffset_;
    InputSignal<Touch> touches_;
    InputSignal<Tap> taps_;
    Signal<const Event&> events_;
    std::vector<std::shared_ptr<void>> companions_;
    mutable std::shared_ptr<const void> life_;
};

} // namespace engine
