#pragma once

#include "core/app.hpp"

#include <set>

namespace pimbella {

inline constexpr std::array kLanguages{"en", "es", "la", "de", "fr", "it", "pt", "ru"};

/// Every file of the built content, by its name among the resources.
std::set<std::string> builtFiles();

/// The files that are there, against those that something names.
class Inventory {
public:
    /// Notes that a file is needed. One that belongs to a language is needed in all of them.
    void need(const std::string& file, const std::string& namedBy);

    /// One line for each file that is needed and absent, with what names it.
    std::vector<std::string> absent() const;

    /// The files that nothing was found to name, so that nothing would miss them.
    std::vector<std::string> unnamed() const;

    const std::set<std::string> present = builtFiles();

private:
    std::map<std::string, std::string> needed;
};

/// The same name with "{lang}" in place of its language, if it has one.
std::string inAnyLanguage(const std::string& file);

/// Reads the names that stand in the app's source code, whether or not a tour comes by them.
void needWhatTheCodeNames(Inventory& inventory);

/// The texts that the source code asks to have translated.
std::set<std::string> textsInTheCode();

/// Reads, with the app's own readers, the names of the catalogues, templates, rigs, emitters and the font table.
void needWhatTheDataNames(Inventory& inventory, App& app);

} // namespace pimbella
