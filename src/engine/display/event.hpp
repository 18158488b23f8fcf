#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// A named event that code sends to a display object, with what it has to tell, such as the level of a game that
/// starts. A field that has nothing to tell is left out.
struct Event {
    using Value = std::variant<std::string, double>;

    std::string name;
    std::map<std::string, Value, std::less<>> fields;

    std::optional<std::string> text(std::string_view field) const { return valueOf<std::string>(field); }
    std::optional<double> number(std::string_view field) const { return valueOf<double>(field); }

private:
    template <class T>
    std::optional<T> valueOf(std::string_view field) const {
        const auto found = fields.find(field);
        if (found == fields.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
        return std::get<T>(found->second);
    }
};

} // namespace engine
