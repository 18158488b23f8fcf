#pragma once

#include "engine/base/log.hpp"
#include "engine/storage/files.hpp"

#include <filesystem>
#include <fstream>

namespace engine {

/// Empty resource and documents directories, and a record of what could not be loaded from them.
struct Sandbox {
    Sandbox() {
        log.setPrinting(false);
        log.onMissing.connect(owner, [this](std::string_view file) { missing.emplace_back(file); });
    }

    void addResource(const std::string& name, std::string_view bytes) const {
        std::filesystem::create_directories((resources / name).parent_path());
        std::ofstream(resources / name, std::ios::binary) << bytes;
    }

    TemporaryDirectory root;
    std::filesystem::path resources = root.path() + "/resources";
    std::filesystem::path documents = root.path() + "/documents";
    Log log;
    Files files{log, resources, documents};
    std::vector<std::string> missing;
    Owner owner;
};

} // namespace engine
