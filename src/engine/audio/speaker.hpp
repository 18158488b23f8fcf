#pragma once

#include "engine/audio/mixer.hpp"

#include <mutex>

namespace engine {

class Log;

/// The sound device, fed by a mixer on the device's own thread.
class Speaker {
public:
    /// On a machine that cannot play sound, the reason goes to the log and the speaker stays silent.
    static std::unique_ptr<Speaker> open(Log& log);

    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    void follow(std::span<const VoiceState> states);
    void ringOut(std::uint64_t id);
    void setPaused(bool paused);

private:
    Speaker();

    std::mutex mutex_;
    Mixer mixer_;
    bool started_ = false;
    std::uint32_t device_ = 0;
};

} // namespace engine
