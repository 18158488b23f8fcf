#pragma once

#include "engine/display/group.hpp"
#include "engine/widgets/scrollaxis.hpp"

namespace engine {

enum class ScrollAxes { Vertical, Horizontal, Both };

/// Free space around a scroll view's content.
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

struct ScrollViewOptions {
    Size size;
    ScrollAxes axes = ScrollAxes::Vertical;
    Padding padding;
    std::optional<Color> background;
    bool locked = false;
};

/// A window on a larger group, placed by its anchor like a picture. It scrolls by the mouse wheel and by the touches
/// that its content leaves unconsumed. A touch that scrolls, or that stops the view coasting, does not end in a tap.
class ScrollView : public Group {
public:
    ScrollView(Engine& engine, const ScrollViewOptions& options);

    /// Whenever a finger takes hold of the view, and whenever the view moves.
    Signal<> onScroll;

    /// What scrolls goes in here. Before any scrolling, its origin is the view's top-left corner plus the padding.
    Group& content() const { return content_; }

    /// How far the view has scrolled to the right and down.
    Vec2 offset() const { return {across_.offset(), down_.offset()}; }

    /// How far the content reaches from its origin. Until this is called, the content's bounds decide.
    void setScrollSize(Size size) { scrollSize_ = size; }
    void setLocked(bool locked) { options_.locked = locked; }

    /// Scrolls with a touch that began on a child, which hears no more of it.
    void takeOver(const Touch& touch);

protected:
    bool wheel(Vec2 distance) override;

private:
    struct Finger {
        int id = 0;
        Vec2 last; ///< Until it scrolls: where it came down.
        bool scrolling = false;
    };

    void catchCoasting(const Touch& touch);
    bool handle(const Touch& touch);
    bool grab(const Touch& touch);
    void follow(const Touch& touch);
    bool held() const;
    void advance();
    void measure();
    void place();
    Vec2 alongAxes(Vec2 distance) const;
    Vec2 restingPosition() const;

    ScrollViewOptions options_;
    Group& content_;
    std::optional<Size> scrollSize_;
    ScrollAxis across_;
    ScrollAxis down_;
    std::optional<Finger> finger_;
};

} // namespace engine
