/*
 * These tests pin down how the XML and JSON readers treat sound, odd and broken text. Parsing
 * tests work on strings alone, while loading tests go through the sandbox's Files, whose log fills
 * the missing list. Resources and saves differ on purpose: a bad resource is reported by name,
 * whereas an absent save is silent and a bad one is renamed. Getters on both formats give a
 * fallback, or nothing, instead of throwing.
 */
#include "engine/storage/json.hpp"
#include "engine/storage/sandbox.hpp"
#include "engine/storage/xml.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

struct Formats : testing::Test, Sandbox {};

// Writes every opening first and then every closing, so the text is balanced and only its depth,
// 100,000 levels, is wrong. A reader that recursed without a limit could run out of stack on it.
std::string nested(std::string_view open, std::string_view close) {
    constexpr int kLevels = 100'000;
    std::string text;
    for (int i = 0; i < 2 * kLevels; ++i) text += i < kLevels ? open : close;
    return text;
}

TEST_F(Formats, XmlNodesOutliveTheirRootAndMissingOnesGiveNothing) {
    // The root is a temporary that dies at the end of this statement, so list has to keep the
    // parsed document alive by itself.
    const XmlNode list = parseXml(R"(<?xml version="1.0"?><!-- note --><book><list z="1" a="">
        <item> Привет &amp; <![CDATA[<you>]]></item><gap> </gap><item/></list></book>)")
                             .child("list");
    EXPECT_THAT(list.attributes(), ElementsAre(XmlAttribute{"z", "1"}, XmlAttribute{"a", ""}));
    // An attribute that is present but empty is not missing, so the fallback stays unused.
    EXPECT_EQ(list.text("a", "fallback"), "");
    EXPECT_EQ(list.children().size(), 3);
    EXPECT_EQ(list.children("item").size(), 2);
    EXPECT_EQ(list.child("item").value(), " Привет & <you>");
    EXPECT_EQ(list.child("gap").value(), " ");

    // Asking a missing node for a child gives another missing node, so a chain needs one check at
    // its end.
    const XmlNode none = list.child("no").child("such");
    EXPECT_FALSE(none);
    EXPECT_EQ(none.name() + none.value() + none.text("a", "fallback"), "fallback");
    EXPECT_TRUE(none.children().empty());
}

TEST_F(Formats, XmlNumbersAreFiniteDecimalsOrNothing) {
    // Spaces around a number and a leading plus are accepted. The C conversion functions would
    // also take 0x10, nan and inf, and would read 12 from 12px; here they must give nothing, as
    // must 1e99, which is too large for a float.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"-1.5", -1.5F}, {" +2 ", 2},  {".5", 0.5F}, {"1e3", 1000}, {"", {}},     {"1,5", {}},
        {"12px", {}},    {"0x10", {}}, {"nan", {}},  {"inf", {}},   {"1e99", {}}, {"+-1", {}}};
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(parseXml(fmt::format("<a n='{}'/>", text)).number("n"), number) << text;
    }
}

TEST_F(Formats, EscapedTextSurvivesXml) {
    // The line break and tab matter in the attribute: XML turns raw ones there into spaces, so
    // they survive only when escaped.
    const std::string text = "a \"b\" <c> & 'd'\n\te";
    const XmlNode node = parseXml(fmt::format("<a t=\"{0}\">{0}</a>", escapeXml(text)));
    EXPECT_EQ(node.text("t"), text);
    EXPECT_EQ(node.value(), text);
}

TEST_F(Formats, BadResourcesAreReportedByName) {
    // Neither reader may accept any of these. The last two are well formed for one reader each but
    // far too deep, and 1e999 is beyond a double.
    for (const std::string& bytes : {std::string(), std::string("<a><b>"), std::string(R"({"a": [1,)"),
                                     std::string("[1e999]"), nested("<a>", "</a>"), nested("[", "]")}) {
        addResource("bad", bytes);
        // Emptied each round, so that the list holds one report from each of the two loaders.
        missing.clear();
        EXPECT_FALSE(loadXml(files, "bad"));
        EXPECT_FALSE(loadJson(files, "bad"));
        EXPECT_THAT(missing, ElementsAre("bad", "bad"));
    }
}

TEST_F(Formats, SavedJsonKeepsItsKeyOrderAndSurvivesOddText) {
    // Having no save yet is normal, as on a first run, so nothing is reported.
    EXPECT_FALSE(loadSavedJson(files, "save"));
    EXPECT_TRUE(missing.empty());
    // These brackets are text and not nesting, and the quote before them is escaped in the file. A
    // depth check that counted brackets without following strings would refuse this save.
    const std::string brackets = "\"" + std::string(100, '[');
    // The byte 0xFF is never valid UTF-8; saving still succeeds and the replacement character
    // comes back.
    ASSERT_TRUE(saveJson(files, "save", {{"z", "\xFF"}, {"a", brackets}}));
    EXPECT_EQ(loadSavedJson(files, "save"), Json({{"z", "\uFFFD"}, {"a", brackets}}));
}

TEST_F(Formats, SavedJsonThatIsUnreadableOrOfTheWrongShapeIsSetAside) {
    // The first is cut off and does not parse. The second parses, but is an array and fails the
    // check for an object.
    for (const auto& [name, bytes] : {std::pair<std::string, std::string>{"cut", "{\"a\":"}, {"list", "[1]"}}) {
        ASSERT_TRUE(files.write(inDocuments(name), bytes));
        EXPECT_FALSE(loadSavedJson(files, name, [](const Json& json) { return json.is_object(); }));
        EXPECT_FALSE(files.exists(inDocuments(name)));
        EXPECT_EQ(files.read(inDocuments(name + ".damaged")), bytes);
    }
}

TEST_F(Formats, JsonGettersFallBackOnWrongTypesAndHugeNumbers) {
    // 1e200 fits a double, so it parses, but it fits neither a float nor an integer and the
    // getters fall back.
    const Json json = parseJson(R"({"n": 2.5, "huge": 1e200, "text": "3", "on": true})").value();
    EXPECT_EQ(numberOf(json, "n"), 2.5F);
    EXPECT_TRUE(flagOf(json, "on"));
    for (const char* key : {"huge", "text", "on", "absent"}) {
        EXPECT_EQ(numberOf(json, key, 7), 7) << key;
        EXPECT_EQ(integerOf(json, key, 7), 7) << key;
    }
    // The member is a number, so looking inside it finds no text and must not throw.
    EXPECT_EQ(textOf(memberOf(json, "n"), "inside", "fallback"), "fallback");
}

} // namespace
} // namespace engine
