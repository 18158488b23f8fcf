#pragma once

#include "drive/driver.hpp"

#include <functional>
#include <map>

namespace pimbella {

/// The bytes of every file of a documents directory, by name.
using Documents = std::map<std::string, std::string>;

Documents documentsIn(const std::string& directory);
void replaceDocuments(const std::string& directory, const Documents& documents);

/// One thing that the app saves, done through the store that the screens use.
struct Save {
    const char* what;
    std::function<void(App&)> run;
};

/// Every kind of save, in an order in which a child could cause them. They leave one reserve and one photo listed.
std::vector<Save> everySave();

/// The documents after `everySave`.
Documents documentsOfAChild();

/// The photos and reserves that the lists name.
std::vector<std::string> listedFiles(const Documents& documents);

/// Goes through the screens that read saved files, and does there what makes them save.
void playEverythingThatSaves(Driver& driver);

} // namespace pimbella
