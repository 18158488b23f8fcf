#pragma once

#include "engine/base/signal.hpp"

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace engine {

/// The app's messages. They go to standard error while printing is on, and to the signals always.
class Log {
public:
    template <class... Args>
    void print(fmt::format_string<Args...> format, Args&&... args) {
        write(fmt::format(format, std::forward<Args>(args)...));
    }

    void write(std::string_view message);

    /// Reports a file that was asked for and could not be loaded.
    void missing(std::string_view file, std::string_view reason);

    void setPrinting(bool printing) { printing_ = printing; }

    Signal<std::string_view> onMessage;
    Signal<std::string_view> onMissing;

private:
    bool printing_ = true;
};

} // namespace engine
