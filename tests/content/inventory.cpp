/*
 * Compares the files of the built content with the names collected for them. Other code calls need
 * for each name it finds; absent and unnamed then report the difference in either direction. A
 * name that contains a language is widened to all languages on entry, so both reports work with
 * plain file names.
 */
#include "content/inventory.hpp"

#include "app/launch.hpp"

#include <filesystem>

namespace pimbella {

namespace {
constexpr std::string_view kAnyLanguage = "{lang}";
}

std::set<std::string> builtFiles() {
    const std::filesystem::path root = settingsFor({}).engine.resources;
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // Names are relative to the resources, the form in which they are needed. The dot test
        // looks at the start of that whole path, so it concerns entries at the top.
        const std::string name = entry.path().lexically_relative(root);
        if (entry.is_regular_file() && !name.starts_with('.')) files.insert(name);
    }
    return files;
}

std::string inAnyLanguage(const std::string& file) {
    for (const char* language : kLanguages) {
        for (const std::string& mark : {fmt::format("/{}/", language), fmt::format("/privacy-{}.", language)}) {
            const std::size_t at = file.find(mark);
            // In both marks the two letters stand just before the last character, hence the 3:
            // "resource/speech/en/x.mp3" becomes "resource/speech/{lang}/x.mp3".
            if (at != std::string::npos) return std::string(file).replace(at + mark.size() - 3, 2, kAnyLanguage);
        }
    }
    return file;
}

void Inventory::need(const std::string& file, const std::string& namedBy) {
    const std::string pattern = inAnyLanguage(file);
    const std::size_t at = pattern.find(kAnyLanguage);
    for (const char* language : kLanguages) {
        const bool shared = at == std::string::npos;
        // The first to name a file stays on record. A file without a language is offered again on
        // each round, which changes nothing.
        needed.try_emplace(shared ? file : std::string(pattern).replace(at, kAnyLanguage.size(), language), namedBy);
    }
}

std::vector<std::string> Inventory::absent() const {
    std::vector<std::string> lines;
    for (const auto& [file, namedBy] : needed) {
        if (!present.contains(file)) lines.push_back(fmt::format("{} (named by {})", file, namedBy));
    }
    return lines;
}

std::vector<std::string> Inventory::unnamed() const {
    std::vector<std::string> files(present.begin(), present.end());
    std::erase_if(files, [this](const std::string& file) { return needed.contains(file); });
    return files;
}

} // namespace pimbella
