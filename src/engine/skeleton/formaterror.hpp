#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

/// Says what is wrong with a skeleton or an atlas. The parsers throw it; `Skeletons` turns it into a logged message.
class FormatError : public std::runtime_error {
public:
    template <class... Args>
    explicit FormatError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace engine
