/*
 * Maps names below three roots to paths, and reads, saves, deletes and sets aside the files there.
 * Each operation first has the path worked out, which refuses names that would climb out of their
 * root. A save goes to a draft that is flushed and then renamed over the old file; resources are
 * never written. Damaged files that could not be moved are remembered, and later saves check that
 * list.
 */
#include "engine/storage/files.hpp"

#include "engine/base/log.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDraftPrefix = ".saving-";

using Stream = std::unique_ptr<std::FILE, decltype([](std::FILE* stream) { std::fclose(stream); })>;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

bool staysInsideRoot(const std::string& name) {
    // An absolute name would replace the root when the two are joined, and C functions would stop
    // reading the path at a zero byte.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
    // The added slashes let one search catch ".." at the start, in the middle or at the end:
    // "a/.." becomes "/a/../" and is refused, while "a..b" passes.
    return ("/" + name + "/").find("/../") == std::string::npos;
}

std::error_code writeToDisk(const fs::path& path, std::string_view bytes) {
    const Stream stream(std::fopen(path.c_str(), "wbe"));
    if (!stream) return lastError();
    // `fwrite` returns 0 for zero bytes, which would look like a failure, so empty content skips
    // it.
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1;
    // `fflush` hands the stream's buffer to the system and `fsync` sends it on to the disk, so the
    // order matters. The error is read before the stream closes, as closing may change `errno`.
    if (!written || std::fflush(stream.get()) != 0 || fsync(fileno(stream.get())) != 0) return lastError();
    return {};
}

// A rename outlasts a power cut only once its directory has been flushed.
void flushDirectory(const fs::path& directory) {
    const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

// Each step runs only if the one before succeeded. Until the rename, `path` still holds the old
// content, so a failure up to then costs no more than the draft, which is removed.
std::error_code replace(const fs::path& path, const fs::path& draft, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (!error) error = writeToDisk(draft, bytes);
    if (!error && Files::draftWritten != nullptr) Files::draftWritten();
    if (!error) fs::rename(draft, path, error);
    if (error) {
        std::remove(draft.c_str());
    } else {
        flushDirectory(path.parent_path());
    }
    return error;
}

} // namespace

Files::Files(Log& log, std::string resources, std::string documents)
    : log_(log), resources_(std::move(resources)), documents_(std::move(documents)) {
    std::error_code error;
    fs::create_directories(documents_, error);
    if (error) log_.print("[Engine] - Cannot create {}: {}", documents_, error.message());
    removeLeftovers(documents_, kDraftPrefix);
}

std::optional<std::string> Files::pathOf(const FileRef& file) const {
    if (!staysInsideRoot(file.name)) return std::nullopt;
    switch (file.root) {
        case Root::Resources: return fs::path(resources_) / file.name;
        case Root::Documents: return fs::path(documents_) / file.name;
        case Root::Temporary: return fs::path(temporary_.path()) / file.name;
    }
    return std::nullopt;
}

bool Files::exists(const FileRef& file) const {
    const auto path = pathOf(file);
    std::error_code ignored;
    return path && fs::is_regular_file(*path, ignored);
}

std::optional<std::string> Files::read(const FileRef& file) const {
    const auto path = pathOf(file);
    if (!path) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(*path, error);
    if (error) return std::nullopt;
    const Stream stream(std::fopen(path->c_str(), "rbe"));
    std::string bytes(size, '\0');
    // A file that shrank since it was measured counts as unreadable; an empty one gives an empty
    // string, not nothing.
    if (!stream || std::fread(bytes.data(), 1, size, stream.get()) != size) return std::nullopt;
    return bytes;
}

std::optional<std::string> Files::load(const FileRef& file) const {
    auto bytes = read(file);
    if (!bytes) log_.missing(file.name, exists(file) ? "the file cannot be read" : "no such file");
    return bytes;
}

bool Files::write(const FileRef& file, std::string_view bytes) const {
    const auto fail = [&](std::string_view reason) {
        log_.print("[Engine] - Cannot save {}: {}", file.name, reason);
        return false;
    };
    const auto path = pathOf(file);
    if (!path || file.root == Root::Resources) return fail("not a place for saved files");
    if (std::ranges::count(protectedPaths_, *path) > 0) return fail("the damaged file could not be set aside");
    // Drafts lie at the top of their root, where the next run finds any that a kill left behind.
    const std::error_code error = replace(*path, *pathOf({nameForThisProcess(kDraftPrefix), file.root}), bytes);
    return !error || fail(error.message());
}

std::optional<std::string> Files::remove(const FileRef& file) const {
    const auto path = pathOf(file);
    if (!path || file.root == Root::Resources) return "Not a saved file";
    if (unlink(path->c_str()) != 0) return lastError().message();
    return std::nullopt;
}

bool Files::setAside(const FileRef& file) const {
    const auto path = pathOf(file);
    if (!path || file.root == Root::Resources) return false;
    std::error_code error;
    std::string target = *path + ".damaged";
    // Takes the first free name in the order x.damaged, x.damaged.2, x.damaged.3.
    for (int copy = 2; fs::exists(target, error); ++copy) target = fmt::format("{}.damaged.{}", *path, copy);
    fs::rename(*path, target, error);
    if (!error) {
        log_.print("[Engine] - {} is damaged and was set aside", file.name);
    } else if (exists(file)) {
        log_.print("[Engine] - {} is damaged and cannot be set aside: {}", file.name, error.message());
        protectedPaths_.push_back(*path);
    }
    return !error;
}

} // namespace engine
