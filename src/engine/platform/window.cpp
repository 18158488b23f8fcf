#include "engine/platform/window.hpp"

#include <SDL.h>

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// The GL driver keeps tables in its globals, which look leaked once it is unloaded. With every library left loaded,
// the leak check needs no suppressions for it.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

// g++ 12's runtime misreads the size of a library's thread-local block when it lies at certain addresses, and its leak
// check then crashes now and then.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}

// libdbus loses a buffer when SDL looks for a session bus on a display that has none.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\n";
}
#endif

namespace engine {

namespace {

constexpr int kSmallestSide = 240;

Size measure(SDL_Window* window, void (*query)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

Window::Window(const std::string& title, Size size, bool offScreen) {
    if (offScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (SDL_GetPlatform() == std::string_view("Linux") && SDL_getenv("XDG_RUNTIME_DIR") == nullptr) {
        // There can be no Wayland then, and trying it prints an error of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());

    // Without a display SDL falls back to drawing off screen, where nobody could play.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        fail("no display to open a window on");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) fail(std::string("cannot open a window: ") + SDL_GetError());
    if (!offScreen) SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) fail(std::string("OpenGL ES 2 is not available: ") + SDL_GetError());
    if (offScreen) {
        copyPart_ = [](const PixelRect& /*part*/) {}; // Nobody sees it, so a part is as good as the whole.
    } else if (driver == "x11") {
        findPartialPresenting();
    }
}

void Window::findPartialPresenting() {
    // GLX's own types, as its functions take them; an X display and drawable are only passed on.
    using GetDisplay = void* (*)();
    using GetDrawable = unsigned long (*)();
    using GetContext = void* (*)();
    using QueryContext = int (*)(void*, void*, int, int*);
    using QueryExtensions = const char* (*)(void*, int);
    using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
    constexpr int kScreenAttribute = 0x800C; // GLX_SCREEN

    const auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    const auto getDisplay = reinterpret_cast<GetDisplay>(find("glXGetCurrentDisplay"));
    const auto getDrawable = reinterpret_cast<GetDrawable>(find("glXGetCurrentDrawable"));
    const auto getContext = reinterpret_cast<GetContext>(find("glXGetCurrentContext"));
    const auto queryContext = reinterpret_cast<QueryContext>(find("glXQueryContext"));
    const auto queryExtensions = reinterpret_cast<QueryExtensions>(find("glXQueryExtensionsString"));
    const auto copySubBuffer = reinterpret_cast<CopySubBuffer>(find("glXCopySubBufferMESA"));
    if (getDisplay == nullptr || getDrawable == nullptr || getContext == nullptr || queryContext == nullptr ||
        queryExtensions == nullptr || copySubBuffer == nullptr) {
        return;
    }
    void* const display = getDisplay();
    const unsigned long drawable = getDrawable();
    int screen = 0;
    if (display == nullptr || drawable == 0 || queryContext(display, getContext(), kScreenAttribute, &screen) != 0) {
        return;
    }
    const char* const extensions = queryExtensions(display, screen);
    if (extensions == nullptr ||
        std::string_view(extensions).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
        return;

    copyPart_ = [this, display, drawable, copySubBuffer](const PixelRect& part) {
        const int height = static_cast<int>(pixelSize().height);
        copySubBuffer(display, drawable, part.left, height - part.bottom, part.right - part.left,
                      part.bottom - part.top);
    };
}

Window::~Window() {
    close();
}

void Window::fail(const std::string& what) {
    close();
    throw std::runtime_error(what);
}

void Window::close() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::pixelSize() const {
    return measure(window_, SDL_GL_GetDrawableSize);
}

Size Window::pointSize() const {
    return measure(window_, SDL_GetWindowSize);
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

void Window::present(std::span<const PixelRect> parts) {
    if (!copyPart_) return present();
    const Size size = pixelSize();
    const PixelRect window{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
    for (const PixelRect& part : parts) {
        if (const PixelRect inside = part.intersection(window); !inside.empty()) copyPart_(inside);
    }
}

} // namespace engine
