/*
 * Writes JSON values as one line of text, cuts strings at a separator and draws random whole
 * numbers. tostring calls itself for nested values, with two local helpers that quote strings and
 * pick out the keys that can stand without quotes. The functions share no state, and the random
 * ones draw from the generator passed in.
 */
#include "core/libs/tablehelper.hpp"

#include "engine/storage/json.hpp"

#include <cctype>
#include <numeric>

namespace pimbella {

namespace {

std::string quoteText(const std::string& text) {
    // Text with double quotes but no single ones goes in single quotes, so its quotes need no
    // escape. With both kinds, the double ones are escaped.
    const bool single = text.find('"') != std::string::npos && text.find('\'') == std::string::npos;
    const char quote = single ? '\'' : '"';
    std::string result(1, quote);
    for (const char c : text) {
        if (c == '\n' || c == quote) result += '\\';
        result += c == '\n' ? 'n' : c;
    }
    return result + quote;
}

bool isPlainName(const std::string& key) {
    const auto fits = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; };
    return !key.empty() && std::isdigit(static_cast<unsigned char>(key.front())) == 0 && std::ranges::all_of(key, fits);
}

} // namespace

std::string tostring(const engine::Json& value) {
    if (value.is_string()) return quoteText(value.get<std::string>());
    if (!value.is_structured()) return engine::toText(value);

    std::string parts;
    for (const auto& [key, member] : value.items()) {
        if (!parts.empty()) parts += ',';
        if (value.is_object()) parts += (isPlainName(key) ? key : '[' + quoteText(key) + ']') + '=';
        parts += tostring(member);
    }
    return '{' + parts + '}';
}

std::vector<std::string> explode(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) return pieces;
    for (auto cut = text.find(separator); cut != std::string_view::npos; cut = text.find(separator)) {
        pieces.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<int> unsortedTable(engine::Random& random, int count, AllowIdentity allowIdentity) {
    std::vector<int> order(std::max(count, 0));
    std::iota(order.begin(), order.end(), 1);
    // A single number has only its sorted order, so without this return the loop below would never
    // end when that order is not allowed.
    if (count < 2) return order;
    do {
        for (int i = 0; i < count - 1; ++i) std::swap(order[i], order[random.between(i, count - 1)]);
    } while (allowIdentity == AllowIdentity::No && std::ranges::is_sorted(order));
    return order;
}

std::optional<int> randomNotRepeated(engine::Random& random, const std::vector<int>& list, int highest) {
    std::vector<int> unused;
    for (int number = 1; number <= highest; ++number) {
        // With {1, 3} and a highest of 4 the pick is between 2 and 4; a highest below 1 leaves
        // nothing to pick.
        if (std::ranges::count(list, number) == 0) unused.push_back(number);
    }
    return unused.empty() ? std::nullopt : std::optional(random.pick(unused));
}

} // namespace pimbella
