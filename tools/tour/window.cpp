/*
 * Draws one black frame and announces it only after glFinish has returned, flushing stdout so that
 * a reader on a pipe gets the line at once.
 */
#include "tour/window.hpp"

#include "engine/platform/window.hpp"

#include <GLES2/gl2.h>
#include <fmt/format.h>

namespace pimbella::tour {

void showBareWindow(const LaunchOptions& options) {
    engine::Window window("Pimbella", options.size, false);
    window.makeCurrent();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window.present();
    glFinish();
    fmt::print("First frame shown\n");
    std::fflush(stdout);
}

} // namespace pimbella::tour
