#pragma once

#include "engine/storage/fileref.hpp"
#include "engine/time/duration.hpp"

#include <memory>

namespace engine {

/// A loaded sound. It stays in memory as its file has it, and is decoded bit by bit while it is heard.
struct Sound {
    FileRef file;
    std::string bytes;
    Duration duration{};
};

using SoundRef = std::shared_ptr<const Sound>;

} // namespace engine
