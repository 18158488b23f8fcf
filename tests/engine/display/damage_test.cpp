#include "engine/render/damage.hpp"
#include "engine/testengine.hpp"

namespace engine {
namespace {

using Damage = TestEngine;

/// A tile of 32 pixels in the frame of 200 x 100.
constexpr float kTileShare = 32.0F * 32 / (200 * 100);

/// Draws a frame, and checks that what the screen keeps is the frame drawn whole.
FrameCost drawAndCompare(Engine& engine) {
    const FrameCost cost = engine.screen.draw();
    EXPECT_TRUE(engine.screen.keptFrame() == engine.screen.screenshot());
    return cost;
}

/// The last frame stays in the back buffer where the window can show parts of it, and in a copy where it cannot.
class EachKeeping : public Damage, public testing::WithParamInterface<bool> {
protected:
    EachKeeping() { engine.screen.keeping = GetParam() ? Renderer::Keeping::InCopy : Renderer::Keeping::InBackBuffer; }
};

INSTANTIATE_TEST_SUITE_P(Damage, EachKeeping, testing::Bool(),
                         [](const auto& keeping) { return keeping.param ? "InACopy" : "InTheBackBuffer"; });

TEST_P(EachKeeping, OnlyWhatChangesIsDrawnAgainAndTheFrameStaysWhole) {
    addHalves("a.png", kWhitePixel, kBluePixel, 8);
    stage.addRect({200, 100}, {100, 50}, {0.2F, 0.4F, 0.6F});
    Image& mover = stage.addImage("a.png", {20, 20}, {30, 30});
    Rect& above = stage.addRect({40, 40}, {150, 50}, {1, 0, 0, 0.5F});

    EXPECT_EQ(drawAndCompare(engine).damaged, 1) << "the first frame is drawn whole";
    const FrameCost still = drawAndCompare(engine);
    EXPECT_EQ(still.damaged, 0);
    EXPECT_FALSE(still.shown);
    EXPECT_EQ(still.drawCalls, 0U);

    // Damage is counted in tiles of 32 pixels: the picture touches four, the cover six.
    struct Change {
        const char* what;
        std::function<void()> make;
        int tiles;
    };
    const std::vector<Change> changes{
        {"a move: where it was and where it is", [&] { mover.x += 10; }, 4},
        {"its colour",
         [&] {
             mover.fill.color = {1, 1, 0};
         },
         4},
        {"going behind the background", [&] { mover.toBack(); }, 4},
        {"a translucent cover's alpha", [&] { above.alpha = 0.25F; }, 6},
        {"hiding", [&] { above.visible = false; }, 6},
        {"showing", [&] { above.visible = true; }, 6},
        {"going", [&] { mover.remove(); }, 4},
    };
    for (const Change& change : changes) {
        change.make();
        const FrameCost cost = drawAndCompare(engine);
        EXPECT_GT(cost.damaged, 0) << change.what;
        EXPECT_LE(std::lround(cost.damaged / kTileShare), change.tiles) << change.what;
        EXPECT_TRUE(cost.shown) << change.what;
        EXPECT_EQ(drawAndCompare(engine).damaged, 0) << change.what;
    }
}

TEST_P(EachKeeping, AWindowThatLostItsPictureIsShownAgainWithoutDrawing) {
    stage.addRect({20, 20}, {30, 30});
    engine.screen.draw();
    engine.screen.showAgain();
    const FrameCost again = engine.screen.draw();
    EXPECT_TRUE(again.shown);
    EXPECT_EQ(again.damaged, 0);
    EXPECT_FALSE(engine.screen.draw().shown);
}

TEST_F(Damage, AFullRedrawDrawsEveryFrame) {
    stage.addRect({20, 20}, {30, 30});
    engine.screen.fullRedraw = true;
    engine.screen.draw();
    const FrameCost cost = engine.screen.draw();
    EXPECT_TRUE(cost.shown);
    EXPECT_EQ(cost.damaged, 1);
}

TEST_F(Damage, ReorderedGroupsAreComparedPieceByPiece) {
    // Tiles drawn in the cheapest order still tell which of them changed.
    addPicture("0.png", {4, 4, kRedPixel});
    addPicture("1.png", {4, 4, kBluePixel});
    Group& tiles = stage.addGroup();
    tiles.unordered = true;
    std::vector<Image*> row;
    for (int i = 0; i < 20; ++i)
        row.push_back(&tiles.addImage(fmt::format("{}.png", i % 2), {10, 10}, {10.0F * i + 5, 5}));
    drawAndCompare(engine);
    row[7]->setPicture("0.png");
    EXPECT_LE(drawAndCompare(engine).damaged, kTileShare);
}

} // namespace
} // namespace engine
