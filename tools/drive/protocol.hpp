#pragma once

#include "drive/monkey.hpp"

namespace pimbella::drive {

/// The driver as text: one command a line, one line of JSON in answer. See docs/driver.md.
class Protocol {
public:
    explicit Protocol(Driver& driver) : driver_(driver), monkey_(driver, driver.options().seed) {}

    /// A bad command changes nothing and is answered with an `error`.
    std::string answer(std::string_view line);

private:
    Driver& driver_;
    Monkey monkey_;
};

} // namespace pimbella::drive
