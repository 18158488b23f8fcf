/*
 * Checks that documents with broken contents survive a run of the app. Each case breaks some files
 * of a full set, starts a driver on them, plays through the screens that read and save, and then
 * looks for the broken bytes. Both rounds start from the same whole set, because expectKept
 * damages its own copy.
 */
#include "saves/documents.hpp"

#include <gmock/gmock.h>

namespace pimbella {
namespace {

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Damage {
    const char* name;
    std::string (*of)(const std::string& bytes);
};

constexpr Damage kDamages[] = {
    {"Truncated", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"Emptied", [](const std::string&) { return std::string(); }},
    {"AList", [](const std::string&) { return std::string("[1, [2], {}]"); }},
    {"OtherXml", [](const std::string&) { return std::string("<config><music>true</music></config>"); }},
    {"OtherTypes",
     [](const std::string&) { return std::string(R"({"pProgress": 7, "pMapData": [[1]], "pItems": "none"})"); }},
};

class DamagedSaves : public testing::TestWithParam<Damage> {
protected:
    /// Damages these files of a child's documents, then plays; each must still be there, under its name or set aside.
    static void expectKept(Documents documents, const std::vector<std::string>& names) {
        // Each name must be in the set, as at() throws for an unknown one.
        for (const std::string& name : names) documents.at(name) = GetParam().of(documents.at(name));
        const TemporaryDirectory directory;
        // The files must be in place before the driver starts on that directory.
        replaceDocuments(directory.path(), documents);
        Driver driver({.documents = directory.path()});
        playEverythingThatSaves(driver);
        EXPECT_THAT(driver.log().missing, testing::IsEmpty());

        const Documents after = documentsIn(directory.path());
        for (const std::string& name : names) {
            // If progress.json.damaged exists, it must hold the broken bytes and progress.json may
            // be new; otherwise progress.json itself must be unchanged.
            const std::string kept = after.contains(name + ".damaged") ? name + ".damaged" : name;
            EXPECT_TRUE(after.at(kept) == documents.at(name)) << name << " was overwritten";
        }
        for (const auto& [name, bytes] : documents) EXPECT_TRUE(after.contains(name)) << name << " is gone";
    }
};

// Two rounds, because a damaged list hides the files that it names.
TEST_P(DamagedSaves, AreKeptAndEveryActivityOpens) {
    const Documents documents = documentsOfAChild();
    expectKept(documents, {"options.cfg", "progress.json", "fotoalbum.json", "animalreservesavedgames.json"});
    expectKept(documents, listedFiles(documents));
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedSaves, testing::ValuesIn(kDamages),
                         [](const auto& damage) { return damage.param.name; });

} // namespace
} // namespace pimbella
