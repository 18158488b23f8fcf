/*
 * Tests how a reserve becomes JSON, which damaged files are refused, and how the list of saved
 * games stays in step with the reserve files. smallFarm is the shared sample, which toJson and
 * parseReserve take through its text form. ReserveFiles offers the same sample as the farm
 * template in a sandbox. There open creates or loads a reserve, and list builds a new
 * SavedGamesManager on each call, so the checks do not lean on what an earlier manager remembers.
 */
#include "engine/base/random.hpp"
#include "engine/storage/json.hpp"
#include "engine/storage/sandbox.hpp"
#include "specialgames/animalreserve/reservefile.hpp"
#include "specialgames/animalreserve/savedgamesmanager.hpp"

#include <gmock/gmock.h>

namespace pimbella::reserve {
namespace {

using engine::inDocuments;
using engine::Json;
using testing::ElementsAre;

constexpr const char* kList = "animalreservesavedgames.json";

ReserveData smallFarm() {
    ReserveData farm;
    resolvePaths(farm.pMapData, {1, 1}, terrainOf({.id = "path2", .file = "p.png", .isTerrain = true, .ispath = true}));
    farm.pItems.push_back(newItem({.id = "barn", .file = "barn.png", .width = 164.5F, .shape = {{1, 1}}}, {2, 3}));
    farm.pItems.push_back(newItem({.path = "animals/",
                                   .file = "cow.json",
                                   .itemType = ItemType::Spine,
                                   .anchor = {0.5314F, 0.7243F},
                                   .shape = {{1}},
                                   .follow = "sand",
                                   .direction = Direction::Left,
                                   .numanimations = 2},
                                  {9, 9}));
    // The cells under both footprints are taken: the barn's two cells from {2, 3} reach column 4,
    // and the cow stands on {9, 9}.
    farm.pMapData.setFree(std::array{Cell{2, 3}, Cell{2, 4}, Cell{9, 9}}, false);
    return farm;
}

TEST(ReserveSave, KeepsItsFormAndReadsBackTheSame) {
    const Json file = toJson(smallFarm());
    // JSON arrays count from 0 and the grid from 1, so [1][2] is row 2, column 3. Comparing text
    // fixes the order of the keys as well.
    EXPECT_EQ(engine::toText(file["pMapData"][1][2]),
              R"({"row":2,"column":3,"terrain":{"id":"grass6","file":"grass6.png"},"isFree":false})");
    EXPECT_EQ(file["pMapData"][0][0]["terrain"]["isTerrain"], true) << "a painted cell holds the whole entry";
    EXPECT_EQ(file["pMapData"][0][0]["terrain"]["file"], "path2_LR.png");

    const auto read = parseReserve(*engine::parseJson(engine::toText(file)));
    ASSERT_TRUE(read);
    // Comparing JSON alone would not notice a field that toJson leaves out, so the cow's data is
    // also compared in memory.
    EXPECT_EQ(read->pItems[1].itemData, smallFarm().pItems[1].itemData);
    EXPECT_EQ(toJson(*read), file);
}

TEST(ReserveSave, RefusesWhatItCouldNotSafelyShow) {
    // The first two places lie one past the end of 50 rows and 52 columns, so writing there adds
    // an element. Column 52 is on the grid, but the barn is two cells wide and would reach column
    // 53.
    const std::pair<const char*, Json> damages[] = {
        {"/pMapData/50", Json::array()},
        {"/pMapData/7/52", 1},
        {"/pMapData/7/7", nullptr},
        {"/pMapData/7/7/isFree", "yes"},
        {"/pMapData/7/7/terrain/file", "../x.png"},
        {"/pMapData/7/7/terrain/id", "a/b"},
        {"/pItems", 3},
        {"/pItems/0/pRow", nullptr},
        {"/pItems/0/pColumn", 52},
        {"/pItems/0/pShape", Json::array({1})},
        {"/pItems/0/x", 1e30},
        {"/pItems/0/itemData/file", "/etc/x.png"},
        {"/pItems/0/itemData/width", -1},
        {"/pItems/1/pRow", 51},
        {"/pItems/1/itemData/path", "animals/../../"},
        {"/pItems/1/itemData/numanimations", 1'000'000},
    };
    const Json sound = toJson(smallFarm());
    for (const auto& [place, value] : damages) {
        // Each damage gets a fresh copy, so a refusal can only come from that one place.
        Json file = sound;
        file[Json::json_pointer(place)] = value;
        EXPECT_FALSE(parseReserve(file)) << place;
    }
}

TEST(ReserveSave, WhateverIsAcceptedOfAScrambledFileCanBeSavedAndReadAgain) {
    const std::vector<Json> junk{nullptr,       true, -1, 0.5, 2'147'483'647, 1e300, "", "..", Json::array({{0}}),
                                 Json::object()};
    Json file = toJson(smallFarm());
    // flatten gives a separate copy that maps the JSON pointer of each leaf to its value. It is
    // taken before the loop, so the old value is still there to put back after each change.
    const Json fields = file["pItems"].flatten();
    engine::Random random(1);
    for (const auto& field : fields.items()) {
        Json& value = file["pItems"][Json::json_pointer(field.key())];
        value = random.pick(junk);
        const auto read = parseReserve(file);
        // Refusing the file is fine, and so is accepting it. What must not happen is that a
        // reserve is accepted, saved again and then can no longer be read.
        EXPECT_TRUE(!read || parseReserve(toJson(*read))) << field.key() << " = " << value;
        value = field.value();
    }
}

struct ReserveFiles : testing::Test, engine::Sandbox {
    ReserveFiles() {
        addResource("specialgames/animalreserve/animalreserve_farm.json", engine::toText(toJson(smallFarm())));
    }

    // The fixed 100 becomes the first key. Later reserves opened with the same number get 101, 102
    // and so on, and the tests use these keys in file names.
    std::optional<LoadedReserve> open(const ReserveParams& params) const { return load(files, params, 100); }
    SavedGamesManager list() const { return SavedGamesManager(files); }
    std::string text(const std::string& name) const { return files.read(inDocuments(name)).value_or(""); }
};

TEST_F(ReserveFiles, ThereAreAtMostEightAndAFreedSlotIsReusedButNeverAKey) {
    ASSERT_TRUE(open({.avatarId = 5}) && open({.avatarId = 2}));
    EXPECT_EQ(text(kList), R"({"100":{"id":1,"avatarId":5},"101":{"id":2,"avatarId":2}})");
    EXPECT_THAT(list().getFreeAvatars(), ElementsAre(1, 3, 4, 6, 7, 8));
    // Six more reserves take the ids 3 to 8 and the keys 102 to 107. The next free id is then 9,
    // past the limit of eight, and open returns nothing.
    for (int i = 3; i <= 8; ++i) ASSERT_TRUE(open({}));
    EXPECT_EQ(list().getFreeId(), 9);
    EXPECT_FALSE(open({}));

    // 7 is an id in the list but not a key, and deleteGame goes by the key.
    EXPECT_FALSE(list().deleteGame("7"));
    EXPECT_TRUE(list().deleteGame("102"));
    EXPECT_TRUE(files.exists(inDocuments("animalreserve102.json")));
    // The file of 102 is still there, but the list decides what can be opened. The new reserve
    // takes the free id 3 under the new key 108, so it does not share a file name with the deleted
    // one.
    EXPECT_FALSE(open({.savedGameId = "102"}));
    ASSERT_TRUE(open({}));
    EXPECT_EQ(list().getGameById(3)->first, "108");
}

TEST_F(ReserveFiles, ALostOrDamagedReserveStartsAgainInItsOwnPlace) {
    ASSERT_EQ(open({.templateId = "farm", .avatarId = 4})->data.pItems.size(), 2U);
    const std::string listed = text(kList);
    ASSERT_TRUE(files.write(inDocuments("animalreserve100.json"), R"({"pMapData":[]})"));
    // The reserve came from the farm template with two items, but after damage it starts empty.
    // The unreadable text is kept under a second name.
    EXPECT_TRUE(open({.savedGameId = "100"})->data.pItems.empty());
    EXPECT_EQ(text("animalreserve100.json.damaged"), R"({"pMapData":[]})");

    files.remove(inDocuments("animalreserve100.json"));
    EXPECT_TRUE(open({.savedGameId = "100"}));
    // Opening a reserve whose file is gone also writes a new file at once. The list keeps its
    // text, and with it the id and the avatar 4.
    EXPECT_TRUE(ReserveFile(files, "100").read());
    EXPECT_EQ(text(kList), listed);
}

TEST_F(ReserveFiles, AReserveIsListedOnlyOnceItsFileIsWritten) {
    const auto obstacle = documents / "animalreserve100.json";
    // A directory that is not empty takes the file's name, so writing fails. open still returns a
    // reserve, and a later save that succeeds puts it on the list.
    std::filesystem::create_directories(obstacle / "in the way");
    auto reserve = open({});
    EXPECT_FALSE(list().lists("100"));
    std::filesystem::remove_all(obstacle);
    reserve->file.save(reserve->data);
    EXPECT_TRUE(list().lists("100"));
}

TEST_F(ReserveFiles, BadEntriesOfTheListCostNoOtherReserve) {
    // The first key would lead out of the folder and the second entry is not an object, so both
    // are dropped. The last two share id 2, and one of them gets the free id 1 instead of being
    // lost.
    ASSERT_TRUE(files.write(inDocuments(kList), R"({"../up":{"id":1,"avatarId":1},"5":7,
        "6":{"id":2,"avatarId":3},"7":{"id":2,"avatarId":4}})"));
    EXPECT_THAT(list().getSortedIds(), ElementsAre(1, 2));
    EXPECT_TRUE(list().lists("6") && list().lists("7"));
    EXPECT_FALSE(open({.savedGameId = "../up"}));
}

} // namespace
} // namespace pimbella::reserve
