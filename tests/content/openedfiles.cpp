/*
 * Records which resources are opened by standing in for fopen at link time. While an OpenedFiles
 * object lives, the wrapper passes it each path before calling the real function, so a file that
 * fails to open is noted too.
 */
#include "content/openedfiles.hpp"

#include "app/launch.hpp"

#include <cstdio>

namespace pimbella {

namespace {
OpenedFiles* listening = nullptr;
}

OpenedFiles::OpenedFiles() : root(settingsFor({}).engine.resources + "/") {
    listening = this;
}

OpenedFiles::~OpenedFiles() {
    listening = nullptr;
}

void OpenedFiles::note(const std::string& path) {
    const std::scoped_lock lock(mutex);
    // Paths outside the resources are passed over. The root ends in a slash, so what remains
    // matches the names from builtFiles.
    if (path.starts_with(root)) opened.insert(path.substr(root.size()));
}

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the names that the linker's --wrap uses
extern "C" std::FILE* __real_fopen(const char* path, const char* mode);

extern "C" std::FILE* __wrap_fopen(const char* path, const char* mode) {
    if (listening != nullptr) listening->note(path);
    return __real_fopen(path, mode);
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

} // namespace pimbella
