#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Keeps keys in the order of the file, so that a rewritten file keeps its shape.
using Json = nlohmann::ordered_json;

} // namespace engine
