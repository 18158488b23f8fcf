/*
 * Works the controls as a user would, by taps, drags and waiting, and checks their callbacks,
 * values and looks. It also loads particle descriptions and vector drawings from JSON and compares
 * the result with the source. The controls hang under one blank view, and `calls` either counts
 * callbacks or, for the slider, holds the last value reported.
 */
#include "core/libs/factories/advancedtext.hpp"
#include "core/libs/factories/elasticbutton.hpp"
#include "core/libs/factories/slider.hpp"
#include "core/libs/factories/speechbutton.hpp"
#include "core/libs/factories/strokedimage.hpp"
#include "core/libs/factories/togglebutton.hpp"
#include "core/libs/navigationbuttons/optionsmenu.hpp"
#include "core/libs/particledesigner.hpp"
#include "core/libs/vectorimporter.hpp"
#include "core/smallapp.hpp"

namespace pimbella {
namespace {

using testing::ElementsAre;

struct Controls : SmallApp {
    Controls() {
        for (const char* name :
             {"a", "b", "resource/common/magnifier", "resource/common/optionsbutton", "resource/common/x"}) {
            addPicture(std::string(name) + ".png");
        }
    }

    Group& view = blankScreen();
    int calls = 0;
};

TEST_F(Controls, AnElasticButtonActsOnceASecondAfterItsLastReleaseWhereverThatIs) {
    ElasticButton& button = newElasticButton(view, "a.png", {100, 100}, {300, 300}, [this] { ++calls; });
    driver.tap({300, 300});
    driver.wait(900ms);
    // Pressing again within the second puts the action off, so the second is counted anew from the
    // release below.
    driver.down({300, 300});
    EXPECT_FLOAT_EQ(button.yScale, 0.7F);
    // The button spans 250 to 350, so this release is far outside it and still counts.
    driver.up({900, 300});
    driver.wait(960ms);
    EXPECT_EQ(calls, 0);
    driver.step();
    EXPECT_EQ(calls, 1);

    button.setEnabled(false);
    driver.tap({300, 300});
    driver.wait(1s);
    button.setEnabled(true);
    driver.tap({300, 300});
    // Removing the button while its action is pending cancels the action.
    button.remove();
    driver.wait(1s);
    EXPECT_EQ(calls, 1);
}

TEST_F(Controls, AButtonHiddenOrCoveredBeforeItActsDoesNotAct) {
    engine().scenes.define("cover", [](const SceneSetup& setup) { return std::make_unique<Scene>(setup); });
    Group& holder = view.addGroup();
    newElasticButton(holder, "a.png", {100, 100}, {300, 300}, [this] { ++calls; });
    const std::pair<std::function<void()>, std::function<void()>> ways[] = {
        {[&] { holder.children().front()->visible = false; }, [&] { holder.children().front()->visible = true; }},
        {[&] { holder.visible = false; }, [&] { holder.visible = true; }},
        {[&] { engine().scenes.showOverlay("cover"); }, [&] { engine().scenes.hideOverlay(); }},
    };
    // The cover is put on half a second after the tap and stays past the moment when the button
    // would act. The wait after uncovering shows that the action is dropped, not merely put off.
    for (const auto& [cover, uncover] : ways) {
        driver.tap({300, 300});
        driver.wait(500ms);
        cover();
        driver.wait(1s);
        uncover();
        driver.wait(1s);
        EXPECT_EQ(calls, 0);
    }
    // The same button still works once nothing hides it.
    driver.tap({300, 300});
    driver.wait(1s);
    EXPECT_EQ(calls, 1);
}

TEST_F(Controls, ASliderRoundsHalvesTowardsTheRightAndTheBottomAndClamps) {
    using Orientation = SliderOptions::Orientation;
    // 50 of 400 pixels are 12.5 percent. Sideways that becomes 13, the value further right;
    // upwards it becomes 12, the value further down. A drag of 900 ends at 100, and its sideways
    // part of 9 does not matter.
    for (const auto& [orientation, way, expected] : {std::tuple{Orientation::Horizontal, Vec2{50, 0}, 13},
                                                     {Orientation::Vertical, {0, -50}, 12},
                                                     {Orientation::Vertical, {9, -900}, 100}}) {
        Slider& slider = newSlider(view, {400, 400}, {400, orientation, {}, 30, [this](int value) { calls = value; }});
        // Taken off its centre, the grip must not jump to the finger; otherwise the values would
        // be off by those 10 pixels.
        const Vec2 grip = driver.centreOf({.file = "magnifier"}) + Vec2{10, 10};
        driver.drag(grip, grip + way);
        EXPECT_EQ(calls, expected);
        // Setting a value from code clamps it to 0 and does not call back, so `calls` keeps the
        // dragged value.
        slider.setValue(-3);
        EXPECT_EQ(slider.getValue(), 0);
        EXPECT_EQ(calls, expected);
        // The next round looks for the magnifier by file, so this one has to go.
        slider.remove();
    }
}

TEST_F(Controls, AToggleFlipsAndAStrokedImageIsRingedInBlack) {
    // The button belongs to the view; a reference would have g++ 14 take the call's temporaries for its owner.
    const ToggleButton* toggle = &newToggleButton(view, "a.png", "b.png", {50, 50}, {300, 300});
    // b.png is the face of the switched-off state.
    driver.tap({.file = "b.png"});
    EXPECT_TRUE(toggle->getValue());

    view.addRect({100, 100}, {600, 300}, kRed);
    newStrokedImage(view, "a.png", {20, 20}, {.width = 6}).moveTo({600, 300});
    const Bitmap frame = engine().screen.screenshot();
    // The picture ends 10 pixels from its centre and the ring 6 further out: 605 is the picture,
    // 613 the black ring, 620 the red ground, whose red part is 0xed.
    EXPECT_THAT((std::array{frame.at(605, 300).r, frame.at(613, 300).r, frame.at(620, 300).r}),
                ElementsAre(255, 0, 0xed));
}

TEST_F(Controls, ASpeechButtonSpeaksItsListAndShowsWhenItIsCutOff) {
    for (const char* name : {"voice/en/1.mp3", "voice/en/2.mp3"}) addSound(name);
    newSpeechButton(app(), view, {{"a.png", {50, 50}}, {"b.png", {50, 50}}, "voice/", {"1.mp3", "2.mp3"}})
        .moveTo({99, 99});
    driver.tap({.file = "a.png"});
    driver.wait(700ms);
    EXPECT_TRUE(driver.sees({.file = "b.png"}));
    driver.waitFor({.file = "a.png"}, 500ms);
    // Both recordings of the list were played by the one tap.
    EXPECT_EQ(driver.log().played("voice/en/"), 2);

    driver.tap({.file = "a.png"});
    driver.waitFor({.file = "b.png"});
    app().gSoundManager.stopVoiceOff();
    driver.wait(1s);
    EXPECT_TRUE(driver.sees({.file = "a.png"}));
    // Two from the first round and one from this: after the stop the second recording does not
    // follow.
    EXPECT_EQ(driver.log().played("voice/en/"), 3);
}

TEST_F(Controls, AnAdvancedTextChangesItsOutlineAndShadowWithIt) {
    newAdvancedText(view, {.text = "old"}, {}, TextStroke{4}, TextShadow{}).changeText("new");
    EXPECT_EQ(driver.findAll({.text = "new"}).size(), 10U);
    EXPECT_FALSE(driver.sees({.text = "old"}));
    EXPECT_EQ(driver.find({.text = "new"}).fill, kWhite);
}

TEST_F(Controls, TheOptionsFoldAwayWhenLeftAloneAndSoonerAfterUse) {
    std::vector<long> toggles;
    const auto note = [&](bool) { toggles.push_back(driver.now().count() / 100); };
    view.add<OptionsMenu>(app(), std::vector<OptionsMenuItem>{{"x", [this] { ++calls; }}}, note).moveTo({900, 0});
    driver.tap({.file = "optionsbutton"});
    driver.wait(6s);
    EXPECT_FALSE(driver.sees({.file = "x.png"}));

    driver.tap({.file = "optionsbutton"});
    driver.wait(1s);
    driver.tap({.file = "x.png"});
    EXPECT_EQ(calls, 1);
    driver.wait(9s);
    // Times are in tenths of a second. Left alone, the menu folds 5 seconds after opening. Opened
    // again at 6.0 and used at 7.0, it folds at 8.1 instead of 11.0.
    EXPECT_THAT(toggles, ElementsAre(0, 50, 60, 81));
}

TEST_F(Controls, AnEmittersCallerReplacesFieldsOfItsDescriptionOneByOne) {
    addResource("spark.json", R"({"textureFileName": "a.png", "maxParticles": 9, "angle": 10, "speed": 7,
        "startColorRed": 0.5, "startColorAlpha": 0.4, "finishColorGreen": 0.2})");
    EmitterOverrides overrides = colourOverrides(kBlue);
    overrides["angle"] = 45;
    overrides["maxParticles"] = 2;
    // The emitter belongs to the view; a reference would have g++ 14 take the call's temporaries for its owner.
    const Emitter* emitter = &newEmitter(view, "spark.json", {}, overrides);
    const EmitterConfig& config = emitter->config();
    // The colour overrides replace red, green and blue only, so the alpha of 0.4 from the JSON
    // stays.
    EXPECT_EQ(config.startColor.value, kBlue.withAlpha(0.4F));
    EXPECT_EQ(config.finishColor.value, kBlue);
    EXPECT_EQ(config.angle.value, 45);
    EXPECT_EQ(config.maxParticles, 2);
    EXPECT_EQ(config.speed.value, 7);
    // Overrides hold for one emitter: the next one made from the same file has its angle of 10
    // again.
    EXPECT_EQ(newEmitter(view, "spark.json").config().angle.value, 10);
}

TEST_F(Controls, AVectorDrawingIsFlattenedCentredAndKeepsItsProperties) {
    addResource("flag.json", R"([
        [{"line": [100, 50, 300, 50]}, {"bezier": [300, 50, 300, 150, 300, 150, 100, 150]}, {"line": [100, 150, 100, 50]},
         {"fill": [255, 0, 0]}, {"colorId": 4}, {"opacity": 50}],
        [{"line": [100, 50, 200, 60]}, {"fill": [0, 0, 0]}, {"stroke": [0, 0, 255]}, {"strokeWidth": 3}],
        [{"fill": [0, 0, 0]}, {"line": [1, "x"]}], 7])");
    const auto& drawing =
        view.add<VectorDrawing>("flag.json", VectorOptions{.strokeWidthScalar = 2, .autoCenter = true});
    // The shape with "x" for a coordinate and the bare 7 are left out; the rest of the drawing is
    // kept.
    ASSERT_EQ(drawing.shapes().size(), 2U);
    const auto& [area, areaData] = drawing.shapes()[0];
    EXPECT_EQ(areaData.points.size(), 8U);
    // The drawing spans 100 to 300 and 50 to 150, so centring takes (200, 100) off each point.
    EXPECT_EQ(area->contentBounds(), (Box{-100, -50, 100, 50}));
    EXPECT_EQ(area->alpha, 0.5F);
    EXPECT_EQ(integerOf(areaData.properties, "colorId"), 4);
    EXPECT_EQ(areaData.properties["fill"], Json::parse("[1.0, 0.0, 0.0]"));
    EXPECT_EQ(drawing.shapes()[1].pShapeData.properties["stroke"], Json::parse("[0.0, 0.0, 1.0]"));
    // The second shape does not return to its start, so it becomes a line in spite of its fill.
    // Its width is 3 * 2 = 6.
    EXPECT_EQ(drawing.shapes()[1].object->describe().kind, "line");
    EXPECT_EQ(drawing.shapes()[1].object->strokeWidth, 6);
    // A file that is not there gives an empty drawing, not an error.
    EXPECT_EQ(view.add<VectorDrawing>("absent.json").childCount(), 0U);
}

} // namespace
} // namespace pimbella
