#pragma once

#include <mutex>
#include <set>
#include <string>

namespace pimbella {

/// Notes the resources that this process opens while it lives, on any thread. The test program is linked so that
/// `fopen` comes by here, and the app needs no hook. There can be one at a time.
class OpenedFiles {
public:
    OpenedFiles();
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;
    ~OpenedFiles();

    void note(const std::string& path);
    const std::set<std::string>& names() const { return opened; }

private:
    const std::string root;
    std::mutex mutex;
    std::set<std::string> opened;
};

} // namespace pimbella
