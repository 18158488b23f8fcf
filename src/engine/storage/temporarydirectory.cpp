/*
 * Makes a scratch directory under the system's temporary directory and deletes it on destruction.
 * A killed process runs no destructor, so each construction first sweeps out directories whose
 * names carry the id of a process that is gone.
 */
#include "engine/storage/temporarydirectory.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "engine-scratch-";

bool isLeftover(const fs::path& path, std::string_view prefix) {
    const std::string name = path.filename();
    if (!name.starts_with(prefix)) return false;
    pid_t maker = 0;
    // For "engine-scratch-4711-Ab12Cd" parsing stops at the dash after the digits and gives 4711;
    // without digits there, `maker` stays 0 and the entry is kept.
    std::from_chars(name.data() + prefix.size(), name.data() + name.size(), maker);
    struct stat status {};
    const bool ours = lstat(path.c_str(), &status) == 0 && status.st_uid == geteuid();
    // Signal 0 only tests for existence. ESRCH means no such process, while EPERM would mean a
    // live one. Zero and negative ids address process groups, hence the check on `maker`.
    return ours && maker > 0 && kill(maker, 0) != 0 && errno == ESRCH;
}

} // namespace

TemporaryDirectory::TemporaryDirectory() {
    const fs::path parent = fs::temp_directory_path();
    removeLeftovers(parent, kPrefix);
    path_ = parent / (nameForThisProcess(kPrefix) + "-XXXXXX");
    // Replaces the six X characters inside `path_` itself, so the member then holds the real name.
    if (!mkdtemp(path_.data())) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a directory in " + parent.string());
    }
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string nameForThisProcess(std::string_view prefix) {
    return std::string(prefix) + std::to_string(getpid());
}

void removeLeftovers(const std::string& directory, std::string_view prefix) {
    std::error_code error;
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (isLeftover(entry->path(), prefix)) fs::remove_all(entry->path(), ignored);
    }
}

} // namespace engine
