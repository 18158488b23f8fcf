#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Runs `work` for every index below `count` on all cores and returns when all are done. The work must not touch
/// the engine: it is for decoding files side by side.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace engine
