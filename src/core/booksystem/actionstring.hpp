#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pimbella {

/// "true" and "false" are flags; every other parameter stays text.
using ActionParam = std::variant<std::string, bool>;

/// One piece of an action string: `event:(callback,[target|target],[parameter|parameter])`.
struct ActionRecord {
    std::string event;
    std::string callback;
    std::vector<std::string> affected;
    std::vector<ActionParam> params;

    // A parameter by its index from 0. One that is absent or of another kind is empty, false or nothing.
    std::string text(std::size_t index) const;
    bool flag(std::size_t index) const;
    std::optional<float> number(std::size_t index) const;

    bool operator==(const ActionRecord&) const = default;
};

struct ParsedActions {
    std::vector<ActionRecord> records;
    int syntaxErrors = 0; ///< Pieces without a ":".
};

/// Reads pieces separated by ";", and trims nothing. A piece without a target list aims at `defaultTarget`, if any.
ParsedActions parseActions(std::string_view text, const std::optional<std::string>& defaultTarget = {});

} // namespace pimbella
