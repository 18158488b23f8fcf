#pragma once

#include "engine/base/random.hpp"
#include "engine/storage/jsonfwd.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace pimbella {

/// Removes the first element equal to `item` and gives the index it had.
template <class T, class Item>
std::optional<std::size_t> removeItem(std::vector<T>& list, const Item& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) return std::nullopt;
    const auto index = static_cast<std::size_t>(found - list.begin());
    list.erase(found);
    return index;
}

/// A record on one line, for the log: {1,"a"} or {x=true}.
std::string tostring(const engine::Json& value);

/// Splits at every separator, keeping empty pieces and blanks. Only an empty separator gives no piece at all.
std::vector<std::string> explode(std::string_view text, std::string_view separator);

enum class AllowIdentity : bool { No, Yes };

/// The numbers 1 to `count` in random order. Two or more are never left in their own order, unless that is allowed.
std::vector<int> unsortedTable(engine::Random& random, int count, AllowIdentity allowIdentity = AllowIdentity::No);

/// A copy in the order of `unsortedTable`.
template <class T>
std::vector<T> unsortTable(engine::Random& random, const std::vector<T>& list,
                           AllowIdentity allowIdentity = AllowIdentity::No) {
    std::vector<T> shuffled;
    shuffled.reserve(list.size());
    for (const int place : unsortedTable(random, static_cast<int>(list.size()), allowIdentity)) {
        shuffled.push_back(list[place - 1]);
    }
    return shuffled;
}

/// A number from 1 to `highest` that is not in the list, if there is one.
std::optional<int> randomNotRepeated(engine::Random& random, const std::vector<int>& list, int highest);

/// Records are values here, so a copy shares nothing with its original.
template <class T>
T deepcopy(const T& value) {
    return value;
}

template <class Table>
std::size_t getLength(const Table& table) {
    return std::size(table);
}

template <class Table>
std::size_t getItemsNumber(const Table& table) {
    return getLength(table);
}

template <class T>
std::vector<T>& merge(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

} // namespace pimbella
