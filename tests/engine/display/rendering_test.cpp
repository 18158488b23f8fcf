/*
 * Builds small scenes on the stage, draws them and compares single pixels, or whole frames, with
 * values worked out by hand. Pictures are made in the test and added as resources first, since the
 * objects find them by name. Most colours are far apart, so that a pixel tells which part of which
 * object covers it. Other tests go to the texture store itself, for its outlines, masks,
 * thumbnails and reports of pictures that cannot be read.
 */
#include "engine/testengine.hpp"

namespace engine {
namespace {

using Rendering = TestEngine;
constexpr Color kRed{1, 0, 0};
constexpr Vec2 kMiddle{100, 50};

TEST_F(Rendering, PicturesFollowTheirAnchorTintAndAncestors) {
    addHalves("a.png", kWhitePixel, kBluePixel);
    Group& group = stage.addGroup({100, 0});
    group.rotation = 90;
    group.alpha = 0.5F;
    Image& image = group.addImage("a.png", {80, 20});
    image.anchor = kTopLeft;
    image.fill.color = {1, 0, 1};

    // The quarter turn lays the picture's length downwards, so it covers x 80 to 100 and y 0 to
    // 80. At y 10 its white half is tinted magenta, at y 70 the blue half stays blue under the
    // tint, and the group's alpha halves both over black.
    const Bitmap frame = engine.screen.screenshot();
    EXPECT_THAT(frame.at(90, 10), LooksLike(Pixel{128, 0, 128, 255}));
    EXPECT_THAT(frame.at(90, 70), LooksLike(Pixel{0, 0, 128, 255}));
    EXPECT_EQ(frame.at(110, 10), kBlackPixel);
}

TEST_F(Rendering, BlendModes) {
    stage.addRect({200, 100}, kMiddle, {0.5F, 0.5F, 1});
    Rect& above = stage.addRect({200, 100}, kMiddle, {0.5F, 0.25F, 0});
    // Worked for green, with 0.5 below and 0.25 above: Normal gives 0.25, Add 0.75, Multiply
    // 0.125, and Screen 1 - 0.5 * 0.75 = 0.625, which is 160 of 255.
    for (const auto& [blend, expected] : {std::pair{Blend::Normal, Pixel{128, 64, 0, 255}},
                                          {Blend::Add, {255, 192, 255, 255}},
                                          {Blend::Multiply, {64, 32, 0, 255}},
                                          {Blend::Screen, {192, 160, 255, 255}}}) {
        above.blend = blend;
        EXPECT_THAT(pixelAt(5, 5), LooksLike(expected)) << static_cast<int>(blend);
    }
}

TEST_F(Rendering, CompositeFillsAndBrightnessKeepThePicturesTransparency) {
    addHalves("food.png", {200, 100, 40, 255}, {});
    addPicture("over.png", {4, 4, {100, 200, 128, 255}});
    Image& food = stage.addImage("food.png", {200, 100}, kMiddle);
    food.fill.overlay = engine.textures.load("over.png");
    // Red is 200 in the picture and 100 in the overlay: the average is 150, the product 200 * 100
    // / 255 = 78, the darker one 100. Strength goes from the plain picture to the full composite,
    // so Darken at 0.5 gives 150, and at 0 the overlay has no effect.
    for (const auto& [composite, strength, expected] : {std::tuple{Composite::Average, 1.0F, Pixel{150, 150, 84, 255}},
                                                        {Composite::Multiply, 1.0F, {78, 78, 20, 255}},
                                                        {Composite::Darken, 1.0F, {100, 100, 40, 255}},
                                                        {Composite::Darken, 0.5F, {150, 100, 40, 255}},
                                                        {Composite::Multiply, 0.0F, {200, 100, 40, 255}}}) {
        food.fill.composite = composite;
        food.fill.strength = strength;
        EXPECT_THAT(pixelAt(20, 50), LooksLike(expected));
        EXPECT_EQ(pixelAt(110, 50), kBlackPixel);
    }
    // The loop ended at strength 0, so brightness works on the plain colour: 0.2 of 255 is 51,
    // which makes 200 into 149 and 100 into 49, while 40 stops at 0.
    food.fill.brightness = -0.2F;
    EXPECT_THAT(pixelAt(20, 50), LooksLike(Pixel{149, 49, 0, 255}));
    // Brightening must not lift the transparent half out of the black behind it.
    food.fill.brightness = 0.5F;
    EXPECT_EQ(pixelAt(110, 50), kBlackPixel);
}

TEST_F(Rendering, MasksShowTheirWhitePartOnlyAndNest) {
    addHalves("mask.png", kWhitePixel, kBlackPixel);
    Group& group = stage.addGroup(kMiddle);
    Rect& rect = group.addRect({200, 100}, {}, kRed);
    rect.setMask("mask.png", {10, 0}); // white from x 90 to 110, y 30 to 70
    Bitmap frame = engine.screen.screenshot();
    EXPECT_EQ(frame.at(105, 35), kRedPixel);
    // The first point lies in the mask's black half, the other two outside the mask, which hides
    // as black does.
    for (const auto& [x, y] : {std::pair{115, 50}, {85, 50}, {100, 25}}) EXPECT_EQ(frame.at(x, y), kBlackPixel);

    group.setMask("mask.png", {0, 20}); // white from x 80 to 100, y 50 to 90
    frame = engine.screen.screenshot();
    // What is left is where both white parts overlap, x 90 to 100 and y 50 to 70. Each point below
    // leaves that area on a different side.
    EXPECT_EQ(frame.at(95, 60), kRedPixel);
    for (const auto& [x, y] : {std::pair{105, 60}, {85, 60}, {95, 40}, {95, 80}})
        EXPECT_EQ(frame.at(x, y), kBlackPixel);
}

TEST_F(Rendering, AConcavePolygonShowsItsPartOfTheFillInsideItsStroke) {
    addHalves("a.png", kRedPixel, kBluePixel);
    const Vec2 notched[] = {{0, 0}, {20, 0}, {40, 50}, {60, 0}, {80, 0}, {80, 80}, {0, 80}};
    // The outline is 80 units square and is centred on the position, so it covers x 60 to 140 and
    // y 10 to 90, with the tip of the notch at (100, 60).
    Polygon& polygon = stage.addPolygon(notched, kMiddle);
    polygon.setFillPicture("a.png");
    polygon.setStroke(6, {0, 1, 0});
    Bitmap frame = engine.screen.screenshot();
    EXPECT_EQ(frame.at(100, 20), kBlackPixel);
    EXPECT_EQ(frame.at(80, 75), kRedPixel);
    EXPECT_EQ(frame.at(120, 75), kBluePixel);
    // The stroke lies half on each side of the edge: 6 wide around x 60, it reaches from 57 to 63.
    EXPECT_EQ(frame.at(58, 50), kGreenPixel);

    polygon.fillScale = {2, 2};
    // The offset counts in widths of the scaled picture: 0.2 of 160 is 32, and a negative one
    // moves the picture to the right.
    polygon.fillOffset = {-0.2F, 0}; // the colours now meet 32 units right of the centre
    frame = engine.screen.screenshot();
    EXPECT_EQ(frame.at(127, 75), kRedPixel);
    EXPECT_EQ(frame.at(135, 75), kBluePixel);
}

TEST_F(Rendering, SlantedEdgesAreSmooth) {
    stage.addCircle(40, kMiddle);
    const Bitmap frame = engine.screen.screenshot();
    // A hard edge would give no values between black and white. The circle is about 250 units
    // around, so a smooth edge leaves well over a hundred of them.
    EXPECT_GT(std::ranges::count_if(frame.pixels, [](Pixel p) { return p.r > 40 && p.r < 215; }), 100);
}

TEST_F(Rendering, CornerOffsetsDistortAPicture) {
    addPicture("a.png", {4, 4, kRedPixel});
    // The top left corner goes from (60, 10) to (90, 40). The top edge then slants up to (140, 10)
    // and passes just above the second point.
    stage.addImage("a.png", {80, 80}, kMiddle).cornerOffsets[0] = {30, 30};
    EXPECT_EQ(pixelAt(70, 20), kBlackPixel);
    EXPECT_EQ(pixelAt(130, 20), kRedPixel);
}

TEST_F(Rendering, CapturesReachOffScreenAndSurviveSaving) {
    addHalves("a.png", {255, 0, 0, 128}, kBluePixel);
    Image& image = stage.addImage("a.png", {40, 40}, {-100, 50});
    // The box starts at (-130, 20), so this pixel shows (-90, 50), in the picture's right half.
    EXPECT_EQ(engine.screen.capture(Box::centred({60, 60}, {-100, 50})).at(40, 30), kBluePixel);

    image.rotation = 180;
    // An object captured alone is drawn in its own space, so the half turn does not swap its
    // colours. The margin of 8 makes 56 units, and two pixels a unit make 112.
    const Bitmap alone = engine.screen.capture(image, image.localBounds().grown(8), 2);
    EXPECT_EQ(alone.width, 112);
    EXPECT_EQ(alone.at(4, 4).a, 0);
    // Half transparent red keeps its full 255, so colours in a bitmap are not multiplied by their
    // alpha.
    EXPECT_THAT(alone.at(30, 56), LooksLike(Pixel{255, 0, 0, 128}));

    ASSERT_TRUE(engine.textures.save(inTemporary("b.png"), alone));
    stage.addImage(inTemporary("b.png"), {56, 56}, kMiddle);
    EXPECT_EQ(pixelAt(110, 50), kBluePixel);
}

TEST_F(Rendering, SavingOverAPictureAlsoRenewsItsOutlineAndMask) {
    const FileRef file = inTemporary("a.png");
    // The first mask is still held when the second is loaded, and must not be handed out again for
    // the new picture.
    std::vector<TextureRef> masks;
    for (const int side : {20, 40}) {
        ASSERT_TRUE(engine.textures.save(file, {side, side, kWhitePixel}));
        EXPECT_NEAR(Box::around(engine.textures.outline(file)).width(), side, 1);
        EXPECT_EQ(masks.emplace_back(engine.textures.loadMask(file))->size().width, side);
    }
}

TEST_F(Rendering, ThumbnailsAreSmallSharedAndForgottenWithTheirFile) {
    const FileRef file = inDocuments("photo.png");
    Bitmap photo(41, 41, kRedPixel);
    for (int x = 0; x < photo.width; ++x) photo.at(x, 0) = photo.at(x, 1) = {};
    // The corner pixel stands for four rows, two of them clear, so its alpha is half of 255, cut
    // to 127. The clear rows do not darken its red.
    EXPECT_EQ(reduced(photo, 10).at(0, 0), (Pixel{255, 0, 0, 127}));

    ASSERT_TRUE(engine.textures.save(file, photo));
    const auto small = engine.textures.loadThumbnails({"absent.png", file}, 10);
    // Results keep the order of the request, with null in the place of a file that cannot be
    // loaded.
    EXPECT_EQ(small[0], nullptr);
    EXPECT_EQ(small[1]->size(), (Size{10, 10}));
    EXPECT_EQ(engine.textures.loadThumbnails({file}, 10)[0], small[1]);
    engine.textures.erase(file);
    EXPECT_EQ(engine.textures.loadThumbnails({file}, 10)[0], nullptr);
}

TEST_F(Rendering, UnorderedTilesAreOneDrawCallATextureAndLookTheSame) {
    addPicture("0.png", {4, 4, kRedPixel});
    addPicture("1.png", {4, 4, kBluePixel});
    Group& tiles = stage.addGroup();
    // The tiles lie side by side without overlapping, so drawing them grouped by picture cannot
    // change the frame.
    for (int i = 0; i < 30; ++i) tiles.addImage(fmt::format("{}.png", i % 2), {10, 10}, {10.0F * i + 5, 5});
    const Bitmap ordered = engine.screen.screenshot();
    tiles.unordered = true;
    EXPECT_EQ(engine.screen.draw().drawCalls, 2U);
    EXPECT_TRUE(engine.screen.screenshot() == ordered);
}

TEST_F(Rendering, ACrowdLooksTheSameInFewerCalls) {
    addPicture("0.png", {4, 4, kRedPixel});
    addPicture("1.png", {4, 4, kGreenPixel});
    addPicture("2.png", {4, 4, kBluePixel});
    Group& crowd = stage.addGroup();
    // These pictures overlap at random and neighbours in the order never share a texture. Calls
    // can be saved only where the order of two pictures that touch is kept, or the frames would
    // differ.
    for (int i = 0; i < 90; ++i) {
        crowd.addImage(fmt::format("{}.png", i % 3), {14, 14},
                       {engine.random.real(0, 200), engine.random.real(0, 100)});
    }
    const Bitmap ordered = engine.screen.screenshot();
    crowd.crowded = true;
    EXPECT_LT(engine.screen.draw().drawCalls, 30U);
    EXPECT_TRUE(engine.screen.screenshot() == ordered);
}

TEST_F(Rendering, FineDetailDrawnSmallIsAveragedHoweverThePictureWasFirstDrawn) {
    // Stripes a pixel wide. At an odd size the levels of the mipmaps shrink unevenly, and one side runs out first.
    struct Case {
        Size size;
        float y;
    };
    // Halved and rounded down, 63 x 21 goes through 31 x 10, 15 x 5, 7 x 2 and 3 x 1 to 1 x 1, so
    // the height is used up a level before the width.
    const std::array cases{Case{{64, 32}, 25}, Case{{63, 21}, 75}};
    std::vector<Image*> drawnLargeFirst;
    for (const auto& [size, y] : cases) {
        Bitmap stripes(static_cast<int>(size.width), static_cast<int>(size.height));
        for (int x = 0; x < stripes.width; ++x) {
            for (int row = 0; row < stripes.height; ++row) stripes.at(x, row) = x % 2 == 0 ? kRedPixel : kBluePixel;
        }
        const std::string name = fmt::format("{}", size.width);
        addPicture(name + "small.png", stripes);
        addPicture(name + "large.png", stripes);
        stage.addImage(name + "small.png", {size.width / 8, size.height / 8}, {50, y});
        drawnLargeFirst.push_back(&stage.addImage(name + "large.png", size, {150, y}));
    }
    // This draw has to come before the scaling, so that the large pictures are first used at full
    // size and need their smaller levels only later.
    engine.screen.draw();
    for (Image* image : drawnLargeFirst) image->setScale(1.0F / 8);

    const Bitmap frame = engine.screen.screenshot();
    for (const auto& [size, y] : cases) {
        const Pixel small = frame.at(50, static_cast<int>(y));
        EXPECT_THAT(small, LooksLike(frame.at(150, static_cast<int>(y)))) << size.width;
        EXPECT_GT(small.r + small.b, 200) << size.width; // not the black of a level that was never given
    }
    // Just the even size has as many red stripes as blue ones, so only there is an exact half of
    // each expected.
    EXPECT_THAT(frame.at(50, 25), LooksLike(Pixel{128, 0, 128, 255}));
}

TEST_F(Rendering, ContentIsLetterboxed) {
    // Content twice as wide as the window is shown at half size, 100 x 50 pixels, which leaves
    // bars of 25 above and below. Pixel (50, 75) is thus content (100, 100).
    Engine square({.window = {100, 100}, .content = {200, 100}, .documents = sandbox.documents});
    square.stage.addRect({900, 900}, kMiddle, kRed);
    const Bitmap frame = square.screen.screenshot();
    EXPECT_EQ(frame.at(50, 24), kBlackPixel);
    EXPECT_EQ(frame.at(50, 25), kRedPixel);
    EXPECT_THAT(square.screen.pixelToContent({50, 75}), IsAt(Vec2{100, 100}));
}

TEST_F(Rendering, BrokenPicturesAreReportedAndGiveNoObject) {
    const std::string whole = *encodePng({64, 64, kRedPixel});
    sandbox.addResource("cut.png", whole.substr(0, whole.size() / 2));
    sandbox.addResource("empty.png", "");
    sandbox.addResource("cut.jpg", "\xFF\xD8\xFF\xE0");
    const std::vector<std::string> names{"absent.png", "cut.png", "empty.png", "cut.jpg"};
    const auto held = engine.textures.prefetch({names.begin(), names.end()});
    Group& group = stage.addGroup();
    for (const std::string& name : names) EXPECT_EQ(group.tryAddImage(name, {10, 10}), nullptr);
    EXPECT_EQ(group.childCount(), 0U);
    // Each name is reported once and in order, though both the prefetch and the attempt to add an
    // image ask for it.
    EXPECT_EQ(missing, names);
}

TEST_F(Rendering, AnOutlineFollowsTheLargestPatchAndIgnoresItsHoles) {
    Bitmap bitmap(100, 80);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const float fromCentre = distance({x + 0.5F, y + 0.5F}, {60, 40});
            if ((fromCentre < 30 && fromCentre > 10) || (x < 5 && y < 5)) bitmap.at(x, y) = kRedPixel;
        }
    }
    addPicture("ring.png", bitmap);
    // The reference is read again after the prefetch below, so loading more pictures must leave
    // this outline where it is.
    const std::vector<Vec2>& outline = engine.textures.outline("ring.png");
    ASSERT_GT(outline.size(), 40U);
    // Points count from the picture's middle at (50, 40), which puts the ring's centre at (10, 0).
    // A point on the hole would be 10 away from it, and one on the small corner patch far more
    // than 30.
    for (const Vec2 point : outline) EXPECT_NEAR(distance(point, {10, 0}), 30, 0.8);

    // Traced as the pictures are prefetched, each outline is the same, and goes with its own picture.
    addPicture("prefetched.png", bitmap);
    addPicture("another.png", {20, 10, kRedPixel});
    const auto held = engine.textures.prefetchWithOutlines({"prefetched.png", "another.png", "prefetched.png"});
    EXPECT_EQ(std::ranges::count(held, nullptr), 0);
    EXPECT_EQ(engine.textures.outline("prefetched.png"), outline);
    EXPECT_NEAR(Box::around(engine.textures.outline("another.png")).width(), 20, 1);
}

} // namespace
} // namespace engine
