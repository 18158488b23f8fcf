/*
 * Tests how the dress-up catalogue is read from XML and which slots change when a garment is put
 * on. The first test takes one small document through parseXml and readCatalogue and looks at the
 * values filled in for what the items omit. The second writes the result of changesToWear as a
 * line of text, so that order, removal and sound are compared together.
 */
#include "specialgames/dressupgame/catalogue.hpp"
#include "specialgames/dressupgame/resources.hpp"

#include <gmock/gmock.h>

namespace pimbella::dressup {
namespace {

TEST(Catalogue, ListsItemsLastFirstAndFillsInWhatTheyLeaveOut) {
    const Catalogue catalogue = readCatalogue(parseXml(R"(
        <game><objectsscrollview left="10" top="20"/><categories><category id="hats"><items path="hats/">
            <item country="peru"><back width="200" height="100" scalefactor="2" left="5" top="6">b.png</back></item>
            <item country="cuba"/>
            <item country="chile" thumbnail="t.png" thumbwidth="70" thumbscale="0.5">
                <back width="1" height="1">b.png</back><front width="200" height="100">f.png</front>
            </item>
        </items></category></categories></game>)"));
    // Without a width and height in the XML the column is 100 wide and 200 high, measured from its
    // left and top.
    EXPECT_EQ(catalogue.objectsColumn, (Box{10, 20, 110, 220}));
    const std::vector<Garment>& hats = catalogue.categories.at(0).garments;
    // The item for cuba has neither a back nor a front and is left out, so chile comes first and
    // peru second.
    ASSERT_EQ(hats.size(), 2);

    EXPECT_EQ(hats[0].thumbnail.file, inResources("hats/thumbs/t.png"));
    // The front counts here, not the tiny back: 200 x 100 at scale 0.5 is 100 x 50, and thumbwidth
    // then replaces the 100 by 70.
    EXPECT_EQ(hats[0].thumbnail.size, (Size{70, 50}));

    EXPECT_FALSE(hats[1].front);
    EXPECT_EQ(hats[1].thumbnail.file, inResources("hats/b.png"));
    EXPECT_NEAR(hats[1].thumbnail.size.width, 60, 0.01);
    EXPECT_EQ(hats[1].back->picture.size, (Size{400, 200}));
    EXPECT_EQ(hats[1].back->position, (Vec2{5, 6}));
}

TEST(Catalogue, ADressAndSeparatesReplaceEachOtherAndOnlyTheFrontSounds) {
    const Garment frontOnly{.front = GarmentPart{}};
    const Garment backOnly{.back = GarmentPart{}};
    const std::tuple<std::string, Garment, std::string> cases[] = {
        {"dresses", frontOnly, "-shirtsfront -pantsfront -dressesback +dressesfront! "},
        {"shirts", frontOnly, "-dressesfront -dressesback -shirtsback +shirtsfront! "},
        {"pants", frontOnly, "-dressesfront -dressesback -pantsback +pantsfront! "},
        {"hats", backOnly, "+hatsback -hatsfront! "},
    };
    for (const auto& [category, garment, expected] : cases) {
        std::string changes;
        for (const auto& [slot, part, withSound] : changesToWear(category, garment)) {
            // A plus fills the slot, a minus empties it, and the exclamation mark stands for a
            // sound. The front slot carries the sound even when it is only emptied, as for the
            // hats.
            changes += (part ? "+" : "-") + slot + (withSound == WithSound::Yes ? "! " : " ");
        }
        EXPECT_EQ(changes, expected);
    }
}

} // namespace
} // namespace pimbella::dressup
