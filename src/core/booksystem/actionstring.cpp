/*
 * Cuts an action text into records at ";", ":", "," and "|", in that order, and reads their
 * parameters back by index. For example, "tap:(hide,[a|b],[300])" gives the event "tap", the
 * callback "hide", the targets "a" and "b" and the parameter text "300". There is no quoting, so a
 * value cannot contain a separator.
 */
#include "core/booksystem/actionstring.hpp"

#include "core/libs/tablehelper.hpp"
#include "engine/base/numbers.hpp"

namespace pimbella {

namespace {

/// What stands inside the first balanced pair of parentheses.
std::optional<std::string_view> firstParenthesised(std::string_view text) {
    // Holds the position just after each "(" that is still open.
    std::vector<std::size_t> open;
    std::optional<std::string_view> first;
    std::size_t firstStart = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') open.push_back(i + 1);
        if (text[i] != ')' || open.empty()) continue;
        // Inner pairs close first, so an outer pair found later replaces them by its smaller
        // start. In "x(a(b)c)" the first find is "b" from 4, then "a(b)c" from 2. A later pair
        // beside the first one starts further on and is ignored.
        if (open.back() < firstStart) {
            firstStart = open.back();
            first = text.substr(firstStart, i - firstStart);
        }
        open.pop_back();
    }
    return first;
}

/// The entries of "[a|b]". The first and last characters go, whatever they are.
std::vector<std::string> listIn(std::string_view field) {
    // The length is checked first because size() - 2 would wrap round for a shorter field.
    return explode(field.size() < 2 ? "" : field.substr(1, field.size() - 2), "|");
}

ActionParam paramOf(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    return text;
}

} // namespace

std::string ActionRecord::text(std::size_t index) const {
    // get_if gives null for a flag, so flags read as empty text.
    const std::string* value = index < params.size() ? std::get_if<std::string>(&params[index]) : nullptr;
    return value != nullptr ? *value : "";
}

bool ActionRecord::flag(std::size_t index) const {
    return index < params.size() && params[index] == ActionParam(true);
}

std::optional<float> ActionRecord::number(std::size_t index) const {
    return engine::parseNumber(text(index));
}

ParsedActions parseActions(std::string_view text, const std::optional<std::string>& defaultTarget) {
    ParsedActions parsed;
    for (const std::string& piece : explode(text, ";")) {
        const std::vector<std::string> halves = explode(piece, ":");
        if (halves.size() < 2) {
            ++parsed.syntaxErrors;
            continue;
        }
        const auto call = firstParenthesised(halves[1]);
        // A piece with a ":" but no balanced parentheses is dropped without counting as a syntax
        // error.
        if (!call) continue;

        const std::vector<std::string> fields = explode(*call, ",");
        ActionRecord& record = parsed.records.emplace_back(ActionRecord{.event = halves[0], .callback = fields[0]});
        // A target list that is present replaces the default target instead of adding to it.
        if (fields.size() > 1) {
            record.affected = listIn(fields[1]);
        } else if (defaultTarget) {
            record.affected = {*defaultTarget};
        }
        if (fields.size() < 3) continue;
        for (const std::string& param : listIn(fields[2])) record.params.push_back(paramOf(param));
    }
    return parsed;
}

} // namespace pimbella
