/*
 * Builds scene layers from small XML snippets and checks where their items land, which are left
 * out, which folder their pictures come from and how they react to events, presets, taps and
 * pausing. The fixture is itself the registry that a layer reports to, so `registered` holds items
 * and actions in the order they were announced. `build` hangs a new layer under the blank screen's
 * view; a test then looks items up by id or asks the driver what is on show.
 */
#include "core/booksystem/objectfromxml.hpp"
#include "core/booksystem/sceneitems/button.hpp"
#include "core/booksystem/sceneitems/elasticbutton.hpp"
#include "core/booksystem/sceneitems/emitter.hpp"
#include "core/booksystem/sceneitems/simpletext.hpp"
#include "core/booksystem/scenelayer.hpp"
#include "core/smallapp.hpp"

namespace pimbella {
namespace {

using testing::ElementsAre;

/// On a screen with side bars 100 wide.
struct Layers : SmallApp, ActionRegistry {
    Layers() : SmallApp({.size = {1532, 750}, .language = "es"}) {
        // The same picture lies in three folders, so the path found later tells which folder was
        // chosen.
        for (const char* folder : {"layer/", "own/", "resource/common/"}) addPicture(std::string(folder) + "a.png");
        driver.takeLog();
    }

    SceneLayer& build(const std::string& items) {
        return view.add<SceneLayer>(app(), parseXml("<layer deep='2'>" + items + "</layer>"),
                                    LayerSource{"layer/", "test", this});
    }

    void addItem(SceneItem& item) override { registered.push_back(item.pId.value_or("")); }
    void addActions(SceneItem&, const std::string& actions) override { registered.push_back(actions); }

    // Set up after the SmallApp base and before the constructor's body, whose takeLog() thus also
    // drops what making this screen logged.
    Group& view = blankScreen();
    std::vector<std::string> registered;
};

TEST_F(Layers, ItemsArePlacedOnTheDesignAreaOrByTheEdgesBetweenTheSideBars) {
    // The design area's corner lies at (100, -105) on this screen, so (666, 480) shows at (766,
    // 375). Distances from the device's edges win over left and top and count from the side bars:
    // 1532 - 100 - 5 = 1427 across, 750 - 5 = 745 down. Where opposite edges are both given, right
    // and bottom win.
    for (const auto& [attributes, onScreen] :
         {std::pair{"left='666' top='480'", Vec2{766, 375}},
          {"left='x'", {-666, -480}},
          {"left='9' top='9' fromdeviceleft='0' fromdevicetop='0'", {100, 0}},
          {"fromdeviceright='5' fromdeviceleft='0' fromdevicebottom='5' fromdevicetop='0'", {1427, 745}}}) {
        EXPECT_EQ(build(fmt::format("<item type='group' id='a' {}/>", attributes)).object("a")->contentPosition(),
                  onScreen)
            << attributes;
    }
    // Without a layer the item is made although it excludes the language in use, and the side bar
    // is not added: -100 from the design area's corner at 100 is the screen's very edge.
    const SceneItem* alone =
        newObjectFromXML(app(), parseXml("<item type='group' fromdeviceleft='0' excludeinlanguages='es'/>"), view);
    EXPECT_EQ(alone->pDisplayGroup->x, -100);
    EXPECT_EQ(alone->pId, "id");
}

TEST_F(Layers, FiltersAndBadDataLeaveItemsOutAndChildrenAreRegisteredBeforeTheirGroup) {
    // Languages are compared with their blanks: "en, es" does not let the item in for es, while
    // "en,es" does for the last one.
    const SceneLayer& layer = build(R"(
        <item type="group" id="twin" actions="act" visible="2"><item type="group" id="twin"/><item type="group" id="child"/></item>
        <item type="group" id="no" excludeinlanguages="en,es"/>
        <item type="group" id="no" includeinlanguages="en, es"/>
        <item type="spaceship" id="no"/><item type="game" gamemodule="chess" id="no"/>
        <item type="spineobject" id="boneless" skeletonfile="a.json" atlasfile="a.atlas" imagespath=""/>
        <item type="image" id="blank" includeinlanguages="en,es">a.png</item>)");
    // Inner items are announced before the group around them, and actions right after their own
    // item. `boneless` is not announced, as its skeleton file is not found.
    EXPECT_THAT(registered, ElementsAre("twin", "child", "twin", "act", "blank"));
    EXPECT_EQ(layer.getItemById("no"), nullptr);
    EXPECT_EQ(layer.object("boneless"), nullptr);
    EXPECT_FALSE(layer.object("twin")->visible);
    EXPECT_EQ(layer.childCount(), 2U);
    EXPECT_THAT(driver.log().messages, testing::Contains("[SPINE] - File not found\tlayer/a.json"));
}

TEST_F(Layers, FindItemsWithTheirPlaceAndTellTheLayerThenEachItemThatTheyAreLoaded) {
    SceneLayer& layer =
        build(R"(<item type="group" id="g"><item type="group" id="c"/></item><item type="group" id="c"/>)");
    // Places count from 1 among the layer's direct items. The `c` inside `g` is passed over, so
    // `c` is at 2, and an unknown id gives an empty result.
    for (const auto& [id, position] :
         {std::pair<const char*, std::optional<std::size_t>>{"g", 1}, {"c", 2}, {"x", {}}}) {
        EXPECT_EQ(layer.getItemPosition(id), position) << id;
    }

    std::vector<std::string> heard;
    Owner owner;
    // The listener for "c" sits on the one inside `g`, so its entry shows that the event also goes
    // down into groups.
    for (const auto& [object, label] : {std::pair<DisplayObject*, std::string>{&layer, "layer"},
                                        {layer.object("g"), "g"},
                                        {layer.object("g")->asGroup()->children().front(), "c"}}) {
        object->addEventListener(owner,
                                 [&heard, label](const Event& event) { heard.push_back(event.name + " " + label); });
    }
    layer.dispatchOnLoadEvent();
    EXPECT_THAT(heard, ElementsAre("onLoad layer", "onLoad g", "onLoad c"));
}

TEST_F(Layers, AnItemsFolderIsItsPathElseTheCommonOneElseItsGroupsElseTheLayers) {
    // The group's iscommonresource reaches its first child, which names no folder itself. The
    // second child names both a path and the common folder: the path wins, with a warning.
    build(R"(<item type="image" width="9" height="9">a.png</item>
             <item type="group" iscommonresource="1">
                 <item type="image" width="9" height="9"><file>a.png</file></item>
                 <item type="image" width="9" height="9" path="own/" iscommonresource="1">a.png</item></item>)");
    std::vector<std::string> files;
    for (const auto& node : driver.findAll({.file = "a.png"})) files.push_back(*node.file);
    EXPECT_THAT(files, ElementsAre("layer/a.png", "resource/common/a.png", "own/a.png"));
    EXPECT_THAT(driver.log().messages, testing::Contains("[WARNING] - Using own/ as resource path"));
}

TEST_F(Layers, APresetMovesOnlyWhatItNamesAndDepthScalesTheParallax) {
    // Both transitions have the id "t" and the later one replaces the earlier, so x="9" is lost
    // and x stays 5.
    SceneLayer& layer = build(R"(<item type="group" id="a" left="5"><transitions>
        <transition id="t" x="9"/><transition id="t" alpha="0" time="1000" transition="easeIn"/></transitions></item>)");
    layer.object("a")->tween(layer.getItemById("a")->pTransitions.at("t"));
    driver.wait(500ms);
    // easeIn is quadratic: half-way through the 1000 ms it has covered 0.5 * 0.5 = 0.25 of the way
    // from 1 to 0.
    EXPECT_FLOAT_EQ(layer.object("a")->alpha, 0.75F);
    EXPECT_EQ(layer.object("a")->x, 5);
    layer.move(10, SceneLayer::Axis::X, {1, 2});
    // Movement and offset are both multiplied by deep = 2: x is 100 - 10 * 2 + 1 * 2 = 82, y is
    // -105 + 2 * 2 = -101.
    EXPECT_EQ(layer.position(), (Vec2{100 - 20 + 2, -105 + 4}));
}

TEST_F(Layers, AButtonMayDestroyItsLayerFromItsCallback) {
    SceneLayer& layer =
        build(R"(<item type="elasticbutton" id="a" left="666" top="480" width="90" height="90">a.png</item>)");
    int calls = 0;
    // The count goes up after destroy() and is reached through the lambda's own captures, so the
    // callback must outlive its button until it returns.
    layer.getItemById<ElasticButtonItem>("a")->setCallback([&] {
        layer.destroy();
        ++calls;
    });
    driver.tap({.item = "a"});
    driver.wait(200ms);
    driver.tap({.item = "a"});
    driver.wait(260ms);
    EXPECT_EQ(calls, 0);
    driver.wait(1s);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(view.childCount(), 0U);
}

TEST_F(Layers, TextsEmittersAndPushButtonsReadTheirElements) {
    addResource("own/spark.json",
                R"({"textureFileName": "a.png", "maxParticles": 9, "duration": -1, "particleLifespan": 1})");
    SceneLayer& layer = build(R"(<item type="simpletext" id="text" shadow="1" stroke="2" strokecolor="ed2138"/>
        <item type="emitter" id="spark" path="own/">spark</item>
        <item type="button" id="push" path="own/" width="9" height="9"><btnimage>a.png</btnimage>
            <btnlabel><translation lang="en">Go</translation><translation lang="es">Ya</translation></btnlabel></item>)");
    EXPECT_TRUE(driver.sees({.text = "0"}));
    layer.getItemById<SimpleText>("text")->changeText("hola");
    layer.getItemById<SimpleText>("text")->setTextColor(kBlue);
    const auto copies = driver.findAll({.text = "hola"});
    // The shadow and the outline are made of further copies of the text. The first and the last
    // copy take the new colour, the second keeps the stroke's.
    ASSERT_EQ(copies.size(), 10U);
    EXPECT_THAT((std::array{*copies[0].fill, *copies[1].fill, *copies[9].fill}), ElementsAre(kBlue, kRed, kBlue));

    layer.pause();
    EXPECT_FALSE(layer.getItemById<EmitterItem>("spark")->pEmitter->emitting());
    // The button's picture comes from the layer's folder even though the item has a path of its
    // own.
    EXPECT_TRUE(driver.sees({.file = "layer/a.png", .item = "push"}));
    EXPECT_TRUE(driver.sees({.text = "Ya"}));
    EXPECT_THAT(driver.log().missing, ElementsAre());
}

} // namespace
} // namespace pimbella
