/*
 * Checks that skeleton data is shared, that unusable data is refused with a reason, and that
 * damaged input does no harm. Most cases start from the sample puppet and break it in one place,
 * through a JSON pointer or a shortened atlas. Loading through the engine answers a refusal with
 * null, while the parsers called directly throw FormatError.
 */
#include "engine/skeleton/formaterror.hpp"
#include "engine/skeleton/parse.hpp"
#include "engine/skeleton/puppet.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SkeletonLoading = PuppetTest;

TEST_F(SkeletonLoading, DataIsSharedWhileItIsUsed) {
    Skeleton& puppet = stage.add<Skeleton>(load());
    // Were load() to parse again, nothing would hold the new data and this pointer would expire at
    // once.
    const std::weak_ptr<const SkeletonData> shared = load();
    EXPECT_FALSE(shared.expired());
    puppet.remove();
    engine.step();
    EXPECT_TRUE(shared.expired());
}

TEST_F(SkeletonLoading, WhatCannotBePlayedIsRefusedWithItsReason) {
    // Where the puppet is changed, to what, and part of the message expected. For example, arm
    // cannot have hand as its parent because hand comes after it, and body, the first of two
    // slots, can move up one place but not two.
    const struct {
        const char* where;
        const char* value;
        const char* reason;
    } cases[] = {
        {"/skeleton/spine", R"("4.1")", "version 4.1"},
        {"/ik", "[{}]", "IK constraints are not supported"},
        {"/bones/1/shearX", "5", "sheared"},
        {"/bones/1/parent", R"("hand")", "no earlier bone \"hand\""},
        {"/slots/0/color", R"("red")", "not a colour"},
        {"/skins/0/attachments/body/red/type", R"("mesh")", "mesh attachments are not supported"},
        {"/skins/0/attachments/body/red/path", R"("green")", "no region \"green\""},
        {"/animations/idle/deform", R"({"default": {}})", "animation \"idle\": deform timelines"},
        {"/animations/curves/bones/arm/translate/2/time", "0.5", "out of order"},
        {"/animations/hide/drawOrder/0/offsets/0/offset", "2", "no place for \"body\""},
    };
    std::string message;
    engine.log.onMessage.connect(scope, [&](std::string_view text) { message = text; });
    for (const auto& [where, value, reason] : cases) {
        // Parsed afresh, so that one case's fault does not carry over to the next.
        Json json = *parseJson(kPuppet);
        json[Json::json_pointer(where)] = *parseJson(value);
        sandbox.addResource("puppet.json", toText(json));
        EXPECT_EQ(load(), nullptr) << where;
        EXPECT_THAT(message, AllOf(HasSubstr("puppet.json"), HasSubstr(reason)));
    }
}

TEST_F(SkeletonLoading, TheFileAtFaultIsNamed) {
    EXPECT_EQ(engine.skeletons.load({"none.json"}), nullptr);
    EXPECT_EQ(engine.skeletons.load({"puppet.json", "puppet.atlas", "elsewhere/"}), nullptr);
    // The region would end at 2 + 10 = 12 on a page 8 wide.
    sandbox.addResource("puppet.atlas", "page.png\nsize: 8,8\nred\n  xy: 2, 2\n  size: 10, 10\n");
    EXPECT_EQ(load(), nullptr);
    EXPECT_THAT(missing, ElementsAre("none.json", "elsewhere/page.png", "puppet.atlas"));
}

TEST_F(SkeletonLoading, DamageAnywhereIsRefusedOrPlayedSafely) {
    int refused = 0;
    int played = 0;
    // An exception other than FormatError escapes and fails the test. What does parse must play
    // all its animations at once, one to a track, and keep a finite width.
    const auto tryToPlay = [&](const Json& json, std::string_view atlas) {
        try {
            const auto data = std::make_shared<SkeletonData>(parseSkeleton(json, parseAtlas(atlas)));
            Skeleton& puppet = stage.add<Skeleton>(data);
            for (int track = 0; const Animation& animation : data->animations) {
                puppet.setAnimation(track++, animation.name, true);
            }
            wait(600ms);
            EXPECT_TRUE(std::isfinite(puppet.width()));
            puppet.remove();
            ++played;
        } catch (const FormatError&) {
            ++refused;
        }
    };

    const Json whole = *parseJson(kPuppet);
    for (std::size_t size = 0; size < kPuppetAtlas.size(); ++size) tryToPlay(whole, kPuppetAtlas.substr(0, size));

    // Flattening gives a pointer to each leaf; the wrong values replace first the leaf, then the
    // whole object or array around it.
    const Json leaves = whole.flatten();
    const Json wrongValues = *parseJson(R"([null, -1, 1e-30, 1e30, "x", [], [[]], {}])");
    for (const auto& leaf : leaves.items()) {
        for (const Json::json_pointer end(leaf.key()); const auto& where : {end, end.parent_pointer()}) {
            for (const Json& wrong : wrongValues) {
                Json damaged = whole;
                damaged[where] = wrong;
                tryToPlay(damaged, kPuppetAtlas);
            }
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(played, 0);
}

} // namespace
} // namespace engine
