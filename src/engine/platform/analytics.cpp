/*
 * Records usage events by reading the file, adding a line and writing it all back, then tells the
 * listeners.
 */
#include "engine/platform/analytics.hpp"

#include "engine/platform/device.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/json.hpp"

#include <tuple>

namespace engine {

void Analytics::logEvent(std::string_view name, const Json& params) {
    if (!started_) return;
    const FileRef file = inDocuments(kFileName);
    std::string lines = files_.read(file).value_or("");
    lines += toText({{"time", device_.seconds()}, {"name", name}, {"params", params}}) + '\n';
    // Cuts after a line break, so only whole lines remain: at 70000 bytes the search starts at
    // 4464. A single line above the limit empties the file.
    if (lines.size() > kMaxBytes) lines.erase(0, lines.find('\n', lines.size() - kMaxBytes) + 1);
    std::ignore = files_.write(file, lines); // The failure is logged, and play goes on without the record.
    onEvent.emit(name, params);
}

} // namespace engine
