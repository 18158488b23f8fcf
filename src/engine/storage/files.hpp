#pragma once

#include "engine/storage/fileref.hpp"
#include "engine/storage/temporarydirectory.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Log;

/// The only way to the disk. A name that would leave its root is refused by every operation.
class Files {
public:
    /// Creates the documents directory when it is missing, and a private temporary one.
    Files(Log& log, std::string resources, std::string documents);
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    /// Where the file lies on this machine; nothing for a refused name.
    std::optional<std::string> pathOf(const FileRef& file) const;

    bool exists(const FileRef& file) const;

    /// The whole file, or nothing. Reports nothing, and may be called from any thread.
    std::optional<std::string> read(const FileRef& file) const;

    /// As `read`, for a file that ought to be there: its absence is reported to the log.
    std::optional<std::string> load(const FileRef& file) const;

    /// Replaces the file in one step, so that it is always either the old or the new one. A failure is logged.
    [[nodiscard]] bool write(const FileRef& file, std::string_view bytes) const;

    /// Deletes the file. Gives the system's reason when that fails, else nothing.
    std::optional<std::string> remove(const FileRef& file) const;

    /// Renames a saved file that cannot be understood to NAME.damaged, never overwriting an earlier one.
    /// When that fails, writes to the file are refused for the rest of the run.
    bool setAside(const FileRef& file) const;

    Log& log() const { return log_; }

    /// When set, runs after each draft is written and flushed, before it takes its file's place. Only the test of
    /// what a kill leaves behind sets it, to stop a save there; the app leaves it unset.
    static inline void (*draftWritten)() = nullptr;

private:
    Log& log_;
    std::string resources_;
    std::string documents_;
    TemporaryDirectory temporary_;
    mutable std::vector<std::string> protectedPaths_;
};

} // namespace engine
