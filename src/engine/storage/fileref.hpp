#pragma once

#include <compare>
#include <string>
#include <utility>

namespace engine {

enum class Root {
    Resources, ///< Shipped with the app; read-only.
    Documents, ///< The child's options, progress and work.
    Temporary, ///< Private to this run; removed at exit.
};

/// A file's name below one of the three roots. A bare name means a resource.
struct FileRef {
    std::string name;
    Root root = Root::Resources;

    FileRef() = default;
    FileRef(const char* resource) : name(resource) {}            // NOLINT(google-explicit-constructor)
    FileRef(std::string resource) : name(std::move(resource)) {} // NOLINT(google-explicit-constructor)
    FileRef(std::string file, Root in) : name(std::move(file)), root(in) {}

    bool operator==(const FileRef&) const = default;
    bool operator<(const FileRef& other) const { return root != other.root ? root < other.root : name < other.name; }
};

inline FileRef inDocuments(std::string name) {
    return {std::move(name), Root::Documents};
}

inline FileRef inTemporary(std::string name) {
    return {std::move(name), Root::Temporary};
}

} // namespace engine
