#pragma once

#include "engine/base/geometry.hpp"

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
    void present();

private:
    [[noreturn]] void fail(const std::string& what);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace engine
