#pragma once

#include "engine/render/damage.hpp"
#include "engine/render/drawlist.hpp"
#include "engine/render/renderer.hpp"

#include <functional>
#include <string>

namespace engine {

class DisplayObject;
class Group;
class Renderer;
class Window;

/// What drawing a frame took.
struct FrameCost {
    std::size_t drawCalls = 0;
    float damaged = 0;  ///< The share of the pixels drawn again, from 0 to 1.
    bool shown = false; ///< The window's back buffer holds a new frame, to be presented.
};

/// The content area, the window that shows it letterboxed, and every way of turning the display tree into pixels.
/// Off screen, the window and its GL context are only made when something first needs pixels.
///
/// It decides what must be drawn again: each frame's draw list is compared with the last one drawn, and only where
/// they differ is the kept picture of the screen drawn again (see `findDamage`).
class Screen {
public:
    Screen(const Group& stage, Size content, Size window, std::string title, bool offScreen);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    // The content area, in content units.
    Size size() const { return content_; }
    float width() const { return content_.width; }
    float height() const { return content_.height; }
    Vec2 centre() const { return {content_.width / 2, content_.height / 2}; }
    Box bounds() const { return {0, 0, content_.width, content_.height}; }

    Size pixelSize() const;
    float pixelsPerUnit() const;
    Vec2 pixelToContent(Vec2 pixel) const;

    /// Brings the window's back buffer up to date with the tree, drawing only what changed since the last frame. A
    /// frame in which nothing changed is not drawn, and there is nothing to present.
    FrameCost draw();

    /// Shows in the window what the last `draw` changed.
    void present();

    /// The window lost what it showed, as when it was uncovered: the next frame is shown even if nothing changed.
    void showAgain() { showAgain_ = true; }

    /// Draws every frame whole, as a fallback and to measure what drawing only the changes saves.
    bool fullRedraw = false;

    /// Where the last frame is kept. By default in the back buffer of a window that can show parts of it, as off
    /// screen, and otherwise in a copy. The copy is the very same kind of picture as a screenshot, pixel for pixel,
    /// where a back buffer of another form may round a blend the other way.
    std::optional<Renderer::Keeping> keeping;

    /// The screen as the last `draw` left it: a whole frame, as `screenshot` gives, when it was right.
    Bitmap keptFrame();

    /// Runs before each frame is drawn, with the renderer: what is going to be shown is got ready there.
    std::function<void(Renderer&)> beforeDrawing;

    /// Before the next frame, sends to the GPU whatever the object draws when it is shown whole, as it stands then,
    /// and lays out its text. For one that fades in from nothing, which its first frame does not draw at all.
    void prepareWhole(DisplayObject& object);

    /// The frame as the window would show it.
    Bitmap screenshot();

    /// A region of the content area, which may reach beyond the screen. By default at the window's resolution.
    Bitmap capture(const Box& region, std::optional<float> pixelsPerUnit = {});

    /// One object alone on a clear background, wherever it is: `region` is in its own coordinates, so its position,
    /// rotation, scale and alpha do not count.
    Bitmap capture(const DisplayObject& object, const Box& region, std::optional<float> pixelsPerUnit = {});

    /// As `capture`, for a picture that is only going to be shown: it never leaves the GPU.
    TextureRef snapshot(const DisplayObject& object, const Box& region, Color background = kClear) const;

    Window& window();
    Renderer& renderer();

private:
    DrawList recordFrame() const;
    void prepareWaiting();
    Renderer::Keeping keepingNow();
    Transform toPixels() const;

    const Group& stage_;
    Size content_;
    Size initialSize_;
    std::string title_;
    bool offScreen_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::optional<SeenFrame> last_; ///< What the kept frame shows; it also keeps its pictures alive, and so distinct.
    std::vector<PixelRect> toShow_; ///< Of the back buffer, which `draw` brought up to date.
    bool swap_ = false;             ///< Whether to show the back buffer whole, which loses what it holds.
    bool showAgain_ = false;
    int uncompared_ = 0; ///< Frames still to draw whole without comparing them.
    std::vector<std::pair<const DisplayObject*, std::weak_ptr<const void>>> toPrepare_; ///< While they live.
};

} // namespace engine
