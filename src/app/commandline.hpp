#pragma once

#include "app/launch.hpp"

#include <functional>

namespace pimbella {

/// The whole of a program's `main`: reads the options over `defaults` and gives them to `run`. A bad option, and
/// anything that `run` throws, becomes one line on standard error and a status other than 0. A program that
/// takes more than options names a place for those `words`.
int runProgram(int argc, const char* const* argv, const std::string& description, LaunchOptions defaults,
               const std::function<void(const LaunchOptions&)>& run, std::vector<std::string>* words = nullptr);

} // namespace pimbella
