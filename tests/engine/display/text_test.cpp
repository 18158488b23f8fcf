/*
 * Lays out and draws text in a font copied into the sandbox, then checks the lines of the layout
 * or where the ink falls. The fixture adds the font files before it loads the table that names
 * them. The font cut to 100 bytes stands under a name of its own, so that one test can ask for a
 * broken font.
 */
#include "engine/testengine.hpp"

#include <sstream>

namespace engine {
namespace {

struct Texts : TestEngine {
    Texts() {
        std::ostringstream font;
        font << std::ifstream(TEST_FONT, std::ios::binary).rdbuf();
        sandbox.addResource("fonts/sans.ttf", font.str());
        sandbox.addResource("fonts/cut.ttf", font.str().substr(0, 100));
        sandbox.addResource("fonts/table.json", R"({"default": "sans.ttf", "Broken": "cut.ttf"})");
        engine.fonts.loadTable("fonts/table.json");
    }

    // Gives the box around the bright pixels of the whole frame, and an empty one if nothing is
    // drawn, so a test must have one text at a time on the stage.
    Box ink() {
        const Bitmap frame = engine.screen.screenshot();
        Box box;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (frame.at(x, y).r > 100) box.include(Vec2{static_cast<float>(x), static_cast<float>(y)});
            }
        }
        return box;
    }
};

TEST_F(Texts, LinesBreakAtLineFeedsThenSpacesThenBetweenCharacters) {
    const Text& text = stage.addText({.text = "one two three\n\nЖЖЖЖЖЖ", .fontSize = 20, .width = 90});
    std::vector<std::string> lines;
    for (const TextLine& line : text.layout().lines) lines.push_back(line.text);
    // The space at a break is dropped and the empty line kept. Ж takes two bytes in UTF-8, so a
    // long word must break between characters, not bytes.
    EXPECT_THAT(lines, testing::ElementsAre("one two", "three", "", "ЖЖЖЖ", "ЖЖ"));
    EXPECT_FLOAT_EQ(text.width(), 90);
}

TEST_F(Texts, LinesAreAlignedInTheirBox) {
    // The box covers x 20 to 180. With the letters about 30 wide, their middle is 15 from the edge
    // they are aligned to, at 35 or 165.
    for (const auto& [align, centre] : {std::pair{Align::Left, 35}, {Align::Centre, 100}, {Align::Right, 165}}) {
        Text& text = stage.addText({.text = "HH", .fontSize = 20, .width = 160, .align = align}, {100, 50});
        EXPECT_NEAR(ink().centre().x, centre, 2);
        EXPECT_NEAR(ink().centre().y, 50, 3);
        text.remove();
    }
}

TEST_F(Texts, ABrokenFontIsReportedAndDrawsNothing) {
    stage.addText({.text = "HH", .font = "Broken", .fontSize = 20}, {100, 50});
    EXPECT_TRUE(ink().empty());
    EXPECT_THAT(missing, testing::ElementsAre("fonts/cut.ttf"));
}

} // namespace
} // namespace engine
