#pragma once

#include "core/prelude.hpp"

#include <string>
#include <string_view>

namespace pimbella::drive {

/// Reads the words of a command from left to right. Throws `std::invalid_argument` for one that does not fit.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) { trim(); }

    std::string word();
    float number(float least, float most);
    int whole(int least, int most); ///< Rounded up.
    Vec2 point();

    /// All that is left, with its inner spaces.
    std::string remainder();

    bool empty() const { return rest_.empty(); }

private:
    void trim();

    std::string_view rest_;
};

} // namespace pimbella::drive
