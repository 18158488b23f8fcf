#pragma once

#include "drive/driver.hpp"

namespace pimbella::fuzz {

/// One reader of files, fed arbitrary bytes. What it reads is also put to use, as the screens would. It may refuse the
/// bytes; it must not crash, hang or throw.
struct Target {
    std::string_view name;
    void (*read)(App& app, std::string_view bytes);
};

std::span<const Target> targets();

/// The app that the targets run in. Its resources are the built content with every picture swapped for a tiny one, so
/// that the time goes to the readers and not to decoding.
class Harness {
public:
    Harness();

    /// Leaves nothing behind for the next run.
    void run(const Target& target, std::string_view bytes);

private:
    TemporaryDirectory resources;
    Driver driver;
};

} // namespace pimbella::fuzz
