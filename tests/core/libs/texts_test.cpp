/*
 * Checks how texts are looked up, broken into lines, given a font and dumped. The lookup tests
 * write their resource files first and then restart the driver, because the app is already running
 * when a test begins. A language set afterwards applies to the next lookup without another
 * restart. The helper tests at the end need no app.
 */
#include "core/helpers.hpp"
#include "core/libs/factories/advancedtext.hpp"
#include "core/libs/tablehelper.hpp"
#include "core/smallapp.hpp"
#include "engine/storage/json.hpp"

#include <set>

namespace pimbella {
namespace {

using Texts = SmallApp;
using testing::ElementsAre;

TEST_F(Texts, AKeyFallsBackToEnglishAndThenToItselfAndItsFirstEntryWins) {
    addResource("resource/strings.lan", R"(<strings originallanguage="es">
        <string><original>Hola </original><translations>
            <translation lang="de">Hallo</translation><translation lang="en">Hello</translation></translations></string>
        <string><original>Hola </original><translations><translation lang="fr">Salut</translation></translations></string>
        <string><original>Sí</original><translations><translation lang="de">Ja</translation></translations></string>
        <string/></strings>)");
    driver.restart();
    app()._.setLanguage("fr");
    // French stands just in the second entry for this key, which is ignored, so the first entry's
    // English is used.
    EXPECT_EQ(app()._.t("Hola "), "Hello");
    EXPECT_EQ(app()._.t("Hola ", "de"), "Hallo");
    EXPECT_EQ(app()._.t("Hola ", "es"), "Hola ");
    EXPECT_EQ(app()._.t("Sí"), "Sí");
    EXPECT_EQ(app()._.t("unknown"), "unknown");
}

TEST_F(Texts, CountriesSpeakTheLanguageOfTheMomentAndOnlyAChoiceBreaksLines) {
    addResource("resource/countriesinfo.xml", R"(<countriesinfo>
        <country id="peru"><countryname><translation lang="de">lone#name</translation></countryname></country>
        <country id="chile"><countryname>
            <translation lang="en">long#land</translation><translation lang="es">larga</translation></countryname>
          <description><translation lang="de">a</translation><translation lang="fr">b</translation></description></country>
        </countriesinfo>)");
    driver.restart();
    const CountryInfoManager& countries = app().gCountryInfoManager;
    EXPECT_THAT(countries.getCountriesIds(), ElementsAre("chile", "peru"));
    app()._.setLanguage("es");
    EXPECT_EQ(countries.getCountryName("chile"), "larga");
    app()._.setLanguage("ru");
    // There is no Russian name, so English is chosen and its # becomes a line break.
    EXPECT_EQ(countries.getCountryName("chile"), "long\nland");
    // A description in neither the language nor English is empty, whereas a country without the
    // element gives nullopt.
    EXPECT_EQ(countries.getCountryDescription("chile"), "");
    // A sole translation is taken as it stands, whatever its language, with its # kept.
    EXPECT_EQ(countries.getCountryName("peru"), "lone#name");
    EXPECT_EQ(countries.getCountryDescription("peru"), std::nullopt);
    EXPECT_EQ(countries.getCountryName("mars"), std::nullopt);
}

TEST_F(Texts, RussianWordsGetAnotherDisplayFont) {
    const auto made = [&](const char* language, const char* text, std::optional<float> size = 100) {
        app()._.setLanguage(language);
        const TextOptions options =
            engine().stage.addText({.text = text, .font = "Thunderhouse", .fontSize = size}).options();
        return fmt::format("{} {}", options.font, options.size());
    };
    // Words in Russian change the font and bring the size from 100 to 80; digits, with or without
    // a sign, keep both.
    EXPECT_EQ(made("ru", "да"), "BebasNeueBold 80");
    EXPECT_EQ(made("ru", "да", std::nullopt), "BebasNeueBold 14"); // The default size is not the options'.
    EXPECT_EQ(made("ru", "10"), "Thunderhouse 100");
    EXPECT_EQ(made("ru", "+5"), "Thunderhouse 100");
    EXPECT_EQ(made("en", "yes"), "Thunderhouse 100");
}

TEST_F(Texts, AnOutlineKeepsTheFontOfItsTextWhenANumberBecomesRussianWords) {
    app()._.setLanguage("ru");
    AdvancedText& text = newAdvancedText(engine().stage, {.text = "0", .font = "Thunderhouse"}, {}, TextStroke{});
    text.changeText("да");
    const auto fontOf = [](DisplayObject* copy) { return dynamic_cast<Text&>(*copy).options().font; };
    // The first child is a group of outline copies, the last the text itself; both must have
    // changed fonts.
    EXPECT_EQ(fontOf(text.children().front()->asGroup()->children().front()), fontOf(text.children().back()));
}

TEST(Helpers, ColoursAreSixHexadecimalDigits) {
    EXPECT_EQ(hex2rgb("#2472BA"), kBlue);
    EXPECT_EQ(hex2rgb("2472ba"), kBlue);
    // Six characters are not enough: -12345 has a sign and 12345g a letter beyond f.
    for (const char* bad : {"", "#fff", "-12345", "12345g"}) EXPECT_EQ(hex2rgb(bad), kClear) << bad;
}

TEST(Helpers, TextsAreSplitAndDumpedVerbatim) {
    EXPECT_THAT(explode("a,, b,", ","), ElementsAre("a", "", " b", ""));
    EXPECT_THAT(explode("a", ""), ElementsAre());
    // Keys keep their order and need brackets unless they are plain names. A string with double
    // quotes is put in single ones, and one with both kinds is escaped.
    EXPECT_EQ(tostring(*parseJson(R"({"x": true, "1 a": [1, "a\nb"], "q": "say \"hi\"", "b": "'\""})")),
              R"({x=true,["1 a"]={1,"a\nb"},q='say "hi"',b="'\""})");
}

TEST(Helpers, AShuffleGivesEveryOrderButTheGivenOne) {
    Random random(1);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) orders.insert(unsortTable(random, std::vector{7, 8, 9}));
    // Three values have six orders, less the given one. The fixed seed makes the 200 draws repeat
    // exactly.
    EXPECT_EQ(orders.size(), 5U);
    EXPECT_FALSE(orders.contains({7, 8, 9}));
    // A single value has no other order and must come back as it is.
    EXPECT_THAT(unsortedTable(random, 1), ElementsAre(1));
    EXPECT_EQ(randomNotRepeated(random, {1, 3}, 3), 2);
    EXPECT_EQ(randomNotRepeated(random, {1, 2}, 2), std::nullopt);
}

} // namespace
} // namespace pimbella
