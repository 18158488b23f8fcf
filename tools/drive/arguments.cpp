/*
 * Takes a command apart from the front. `number` parses what `word` returns, and `whole` and
 * `point` build on `number`, so a value that fails its check has already been used up when the
 * exception leaves.
 */
#include "drive/arguments.hpp"

#include "engine/base/numbers.hpp"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace pimbella::drive {
namespace {

constexpr std::string_view kSpaces = " \t\r";
constexpr float kFarthest = 1e6F;

} // namespace

std::string Arguments::word() {
    if (empty()) throw std::invalid_argument("too few words");
    std::string word(rest_.substr(0, rest_.find_first_of(kSpaces)));
    rest_.remove_prefix(word.size());
    trim();
    return word;
}

float Arguments::number(float least, float most) {
    const std::string text = word();
    const auto value = parseNumber(text);
    if (value && *value >= least && *value <= most) return *value;
    throw std::invalid_argument(fmt::format("{} is not a number from {} to {}", text, least, most));
}

int Arguments::whole(int least, int most) {
    return static_cast<int>(std::ceil(number(static_cast<float>(least), static_cast<float>(most))));
}

Vec2 Arguments::point() {
    // Braces evaluate from left to right, so the first word is x and the second y.
    return {number(-kFarthest, kFarthest), number(-kFarthest, kFarthest)};
}

std::string Arguments::remainder() {
    if (empty()) throw std::invalid_argument("too few words");
    return std::string(std::exchange(rest_, {}));
}

void Arguments::trim() {
    // On blank text the search finds nothing, so the cut is capped at the full length. Below, npos
    // + 1 wraps to 0 and the view stays empty.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kSpaces), rest_.size()));
    rest_ = rest_.substr(0, rest_.find_last_not_of(kSpaces) + 1);
}

} // namespace pimbella::drive
