#pragma once

#include "engine/base/signal.hpp"
#include "engine/storage/jsonfwd.hpp"

#include <string_view>

namespace engine {

class Device;
class Files;

/// Keeps usage events in the documents directory, one line of JSON each. Nothing leaves the device.
class Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    /// The oldest events make way when the file would grow beyond this.
    static constexpr std::size_t kMaxBytes = std::size_t{64} * 1024;

    Analytics(Files& files, Device& device) : files_(files), device_(device) {}

    void start() { started_ = true; }
    bool started() const { return started_; }

    /// Does nothing before `start`.
    void logEvent(std::string_view name, const Json& params);

    Signal<std::string_view, const Json&> onEvent;

private:
    Files& files_;
    Device& device_;
    bool started_ = false;
};

} // namespace engine
