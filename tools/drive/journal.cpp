/*
 * Collects what the engine reports through its signals, so that a run can be checked afterwards.
 * `follow` connects one listener per signal, and each appends to its own list in the order of
 * arrival.
 */
#include "drive/journal.hpp"

#include "engine/engine.hpp"
#include "engine/storage/json.hpp"

namespace pimbella::drive {

int Journal::played(std::string_view file) const {
    // Matches any part of the name, so an empty text counts every sound.
    const auto fits = [file](const Sound& sound) { return sound.file.find(file) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(sounds, fits));
}

void Journal::follow(Engine& engine, Owner& owner) {
    // The listeners keep a pointer to this journal, so it must stay at its address while the owner
    // lives. Views are copied into strings, as their text may not outlast the call.
    engine.log.onMissing.connect(owner, [this](std::string_view file) { missing.emplace_back(file); });
    engine.log.onMessage.connect(owner, [this](std::string_view line) { messages.emplace_back(line); });
    engine.device.onOpen.connect(owner, [this](std::string_view address) { opened.emplace_back(address); });
    engine.audio.onPlay.connect(owner, [this](const FileRef& file, int channel) {
        sounds.push_back({file.name, channel});
    });
    engine.analytics.onEvent.connect(owner, [this](std::string_view name, const Json& params) {
        analytics.push_back({std::string(name), toText(params)});
    });
}

} // namespace pimbella::drive
