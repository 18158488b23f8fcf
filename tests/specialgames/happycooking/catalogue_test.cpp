/*
 * Tests both users of the food catalogue: the kitchen, which shows a polygon for each food it can
 * read, and the editor, which changes attributes and writes the XML to the documents. The fixture
 * puts a catalogue into the resources, the driver opens a scene and taps at fixed places, and the
 * results are read from the stage, the log and the written file.
 */
#include "core/smallapp.hpp"
#include "specialgames/happycooking/food/catalogue.hpp"

namespace pimbella::cooking {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct FoodCatalogue : SmallApp {
    void setCatalogue(std::string_view text) const { addResource(foodFile("food.xml").name, text); }

    void press(Vec2 button) {
        driver.tap(button);
        driver.wait(1100ms);
    }
};

TEST_F(FoodCatalogue, TheKitchenOpensWithWhateverCanBeRead) {
    addPicture(foodFile("pea.png").name);
    // A broken text or a wrong root element leaves no foods at all, while a lost picture costs
    // only its own item. A scaleFactor of 0 counts as having no picture, although pea.png exists.
    const std::tuple<const char*, std::size_t, const char*> cases[] = {
        {"<items><item>pea.png", 0, "No food catalogue"},
        {"<menu><item>pea.png</item></menu>", 0, "No food catalogue"},
        {"<items><item>lost.png</item><item>pea.png</item></items>", 1, "without a picture: lost.png"},
        {"<items><item scaleFactor='0'>pea.png</item><item/></items>", 0, "without a picture: pea.png"},
    };
    for (const auto& [text, foods, message] : cases) {
        setCatalogue(text);
        driver.restart();
        // Messages from the case before are taken out of the log, so that the search below finds
        // only those of this one.
        driver.takeLog();
        driver.gotoScene(scene::kKitchen);
        driver.wait(100ms);
        EXPECT_EQ(driver.findAll({.kind = "polygon"}).size(), foods) << text;
        EXPECT_THAT(driver.log().messages, Contains(HasSubstr(message))) << text;
    }
}

TEST_F(FoodCatalogue, TheEditorWritesBackOnlyTheAttributesThatWereThere) {
    for (const char* name : {"a&b.png", "pea.png"}) addPicture(foodFile(name).name);
    addPicture("specialgames/happycooking/images/togglebuttonoff.png");
    addPicture(kBackButtonPicture);
    setCatalogue(R"(<items v="2"><item maxsalt="12.6" color="#ff0000" canSplash="0" maxmayo="900">a&amp;b.png</item>
                    <item drinkable="1">pea.png</item></items>)");
    driver.gotoScene(scene::kFoodEditor);
    driver.waitFor({.file = "a&b.png"});

    driver.tap({520, 575});
    driver.tap({520, 650});
    press({100, 700});
    EXPECT_TRUE(driver.sees({.file = "pea.png"})) << "back from the first is the last";
    // 12.6 is rounded to 13, 900 is cut to 100 and the tapped canSplash turns from 0 to 1. The
    // other tap changes nothing here, as its attribute was not in the item, and the colour and the
    // root's v are kept.
    EXPECT_EQ(document("food.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<items v=\"2\">\n"
              "\t<item maxsalt=\"13\" color=\"#ff0000\" canSplash=\"1\" maxmayo=\"100\">a&amp;b.png</item>\n"
              "\t<item drinkable=\"1\">pea.png</item>\n</items>\n");

    // Going on from the last food leads to the first again, which now shows the rounded value.
    press({1234, 700});
    EXPECT_TRUE(driver.sees({.file = "a&b.png"}));
    EXPECT_TRUE(driver.sees({.text = "13"}));
}

} // namespace
} // namespace pimbella::cooking
