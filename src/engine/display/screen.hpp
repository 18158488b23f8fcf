#pragma once

#include "engine/render/drawlist.hpp"

#include <string>

namespace engine {

class DisplayObject;
class Group;
class Renderer;
class Window;

/// The content area, the window that shows it letterboxed, and every way of turning the display tree into pixels.
/// Off screen, the window and its GL context are only made when something first needs pixels.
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

    /// Draws a frame into the window's back buffer and gives its number of draw calls.
    std::size_t draw();

    /// The next frame sends these pictures to the GPU, shown or not, so that they can later appear without a stall.
    void warmUp(std::span<const TextureRef> pictures) { cold_.insert(cold_.end(), pictures.begin(), pictures.end()); }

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
    Transform toPixels() const;

    const Group& stage_;
    Size content_;
    Size initialSize_;
    std::string title_;
    bool offScreen_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<std::weak_ptr<Texture>> cold_;
};

} // namespace engine
