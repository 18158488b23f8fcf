#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A fresh private directory, removed with all it holds when this object goes. Throws when none can be made.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// A name that tells which process made it: the prefix, then the process id.
std::string nameForThisProcess(std::string_view prefix);

/// Removes what killed processes of this user left in `directory` under such names.
void removeLeftovers(const std::string& directory, std::string_view prefix);

} // namespace engine
