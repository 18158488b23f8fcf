/*
 * Sends messages to standard error and listeners; a missing file goes out as a message, then by
 * name.
 */
#include "engine/base/log.hpp"

#include <cstdio>

namespace engine {

void Log::write(std::string_view message) {
    if (printing_) std::fputs(fmt::format("{}\n", message).c_str(), stderr);
    onMessage.emit(message);
}

void Log::missing(std::string_view file, std::string_view reason) {
    print("[Engine] - Cannot load {}: {}", file, reason);
    onMissing.emit(file);
}

} // namespace engine
