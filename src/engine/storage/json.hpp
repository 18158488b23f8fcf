#pragma once

#include "engine/storage/fileref.hpp"
#include "engine/storage/jsonfwd.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

class Files;

/// Nothing for text that is malformed or absurdly nested.
std::optional<Json> parseJson(std::string_view text);

/// One line of JSON. Bytes that are not UTF-8 are replaced.
std::string toText(const Json& json);

/// Reads a file that ought to be there; what is wrong with it goes to the log.
std::optional<Json> loadJson(const Files& files, const FileRef& file);

/// Reads a file of the documents directory. Nothing when it was never saved, and nothing when it is unreadable or
/// fails `isValid`, in which case it is set aside.
std::optional<Json> loadSavedJson(const Files& files, const std::string& name,
                                  const std::function<bool(const Json&)>& isValid = {});

/// Replaces a file of the documents directory; false, with the old file whole, when that fails.
[[nodiscard]] bool saveJson(const Files& files, const std::string& name, const Json& json);

// These never throw: where `object` is no object, lacks the key or holds another type, they give the fallback.

/// The member, or null.
const Json& memberOf(const Json& object, std::string_view key);
float numberOf(const Json& object, std::string_view key, float fallback = 0);
int integerOf(const Json& object, std::string_view key, int fallback = 0);
bool flagOf(const Json& object, std::string_view key, bool fallback = false);
std::string textOf(const Json& object, std::string_view key, std::string_view fallback = "");

} // namespace engine
