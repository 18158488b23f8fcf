#pragma once

#include "engine/render/drawlist.hpp"

#include <functional>
#include <string>

struct SDL_Window;

namespace engine {

/// A window with an OpenGL ES 2 context; off screen, it needs no display.
class Window {
public:
    /// Throws `std::runtime_error`, with a line fit to show the user, when there is no display or no GL.
    Window(const std::string& title, Size size, bool offScreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In pixels, which on a high-DPI display are more than the points that pointer events come in.
    Size pixelSize() const;
    Size pointSize() const;

    void makeCurrent();

    /// Shows the whole back buffer.
    void present();

    /// Whether `present` can show parts of the back buffer alone, leaving the rest of the window as it was.
    bool presentsParts() const { return static_cast<bool>(copyPart_); }

    /// Shows these parts of the back buffer, in pixels from the top left; the whole of it where parts cannot be.
    void present(std::span<const PixelRect> parts);

private:
    [[noreturn]] void fail(const std::string& what);
    void close();
    void findPartialPresenting();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::function<void(const PixelRect&)> copyPart_; ///< From the back buffer to the window, where the driver can.
};

} // namespace engine
