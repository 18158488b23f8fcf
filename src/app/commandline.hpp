#pragma once

#include "app/launch.hpp"

#include <functional>

namespace pimbella {

/// The whole of a program's `main`: reads the options over `defaults` and gives them to `run`. A bad option, and
/// anything that `run` throws, becomes one line on standard error and a status other than 0.
int runProgram(int argc, const char* const* argv, const std::string& description, LaunchOptions defaults,
               const std::function<void(const LaunchOptions&)>& run);

} // namespace pimbella
