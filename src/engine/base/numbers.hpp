#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// A finite decimal number such as "-1.5" or "2e3", the same in every locale. Spaces around it are allowed.
std::optional<float> parseNumber(std::string_view text);

} // namespace engine
