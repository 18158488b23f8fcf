/*
 * Reads, checks and writes JSON, and picks typed values out of it with a fallback for a missing
 * key or a wrong type. Text is tested for depth before it is parsed. Files loaded by `loadJson`
 * are logged when they fail, saved ones are set aside, and either way the caller gets nothing.
 */
#include "engine/storage/json.hpp"

#include "engine/base/log.hpp"
#include "engine/storage/files.hpp"

#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Copying, comparing and writing a value all recurse.
constexpr int kMaxDepth = 64;

bool isTooDeep(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char c = text[i];
        // Skips the character after a backslash, so an escaped quote does not end the string and
        // the brackets that follow it in the text stay uncounted.
        if (c == '\\') ++i;
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == '[' || c == '{')) ++depth;
        if (!quoted && (c == ']' || c == '}')) --depth;
    }
    return depth > kMaxDepth;
}

template <class Number>
Number numberWithinRange(const Json& value, Number fallback) {
    // Casting a number outside the target's range is undefined, so 3e9 read as an `int` gives the
    // fallback; 2.7 is in range and becomes 2.
    const bool fits = value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<Number>::max();
    return fits ? value.get<Number>() : fallback;
}

} // namespace

std::optional<Json> parseJson(std::string_view text) {
    if (isTooDeep(text)) return std::nullopt;
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

std::string toText(const Json& json) {
    // Bytes that are not valid UTF-8 become replacement characters; the default handler would
    // throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> loadJson(const Files& files, const FileRef& file) {
    const auto text = files.load(file);
    if (!text) return std::nullopt;
    auto json = parseJson(*text);
    if (!json) files.log().missing(file.name, "not valid JSON");
    return json;
}

std::optional<Json> loadSavedJson(const Files& files, const std::string& name,
                                  const std::function<bool(const Json&)>& isValid) {
    const FileRef file = inDocuments(name);
    if (!files.exists(file)) return std::nullopt;
    auto json = parseJson(files.read(file).value_or(""));
    if (json && (!isValid || isValid(*json))) return json;
    // Without this, the next save under the same name would overwrite the damaged content.
    files.setAside(file);
    return std::nullopt;
}

bool saveJson(const Files& files, const std::string& name, const Json& json) {
    return files.write(inDocuments(name), toText(json));
}

const Json& memberOf(const Json& object, std::string_view key) {
    static const Json kNull;
    // On anything but an object `find` gives `end()`, so lookups can be chained through missing
    // members; the static null keeps the returned reference valid.
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

float numberOf(const Json& object, std::string_view key, float fallback) {
    return numberWithinRange(memberOf(object, key), fallback);
}

int integerOf(const Json& object, std::string_view key, int fallback) {
    return numberWithinRange(memberOf(object, key), fallback);
}

bool flagOf(const Json& object, std::string_view key, bool fallback) {
    const Json& value = memberOf(object, key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

std::string textOf(const Json& object, std::string_view key, std::string_view fallback) {
    const Json& value = memberOf(object, key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

} // namespace engine
