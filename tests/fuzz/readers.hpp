#pragma once

#include "core/app.hpp"

namespace pimbella::fuzz {

/// Runs the screen for a while, touches it, and works out its frames short of the pixels.
void exercise(Engine& engine, Millis time = 100ms);

inline Group& viewOf(App& app) {
    return app.engine.scenes.current()->view;
}

void readOptions(App& app, std::string_view bytes);
void readProgress(App& app, std::string_view bytes);
void readReserveList(App& app, std::string_view bytes);
void readPhotoList(App& app, std::string_view bytes);

/// Chance would never write a whole grid, so a "cell" member is also tried as the first cell of a sound one.
void readReserve(App& app, std::string_view bytes);

/// A `layer`, or the `scene` of a book.
void readLayout(App& app, std::string_view bytes);
void readActions(App& app, std::string_view bytes);

/// The skeleton on the first line, then its atlas.
void readSkeleton(App& app, std::string_view bytes);

/// A flag to paint, or an outline to trace.
void readDrawing(App& app, std::string_view bytes);

} // namespace pimbella::fuzz
