/*
 * Tests the built content as a whole: that the files present and the files named agree, that text
 * fits in each language, that translations are complete and that sounds can be heard. The tests
 * drive the real app through its screens or read its files directly, gather every fault in a list
 * and hand it to expectNone, so one run reports them all. Several first check that a known item is
 * in the material they gathered, since an empty list would pass unnoticed.
 */
#include "content/inventory.hpp"
#include "content/openedfiles.hpp"
#include "content/overflow.hpp"
#include "engine/audio/decoder.hpp"
#include "engine/base/parallel.hpp"
#include "specialgames/animalreserve/templates.hpp"

#include <gmock/gmock.h>

namespace pimbella {
namespace {

/// One fault a line, all of them.
template <class Lines>
void expectNone(const Lines& faults, const char* heading) {
    std::string text;
    for (const std::string& fault : faults) text += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << heading << ':' << text;
}

void needWhatTheScreensOpen(Inventory& inventory) {
    // Made before the driver, so that the files opened while the app starts are noted too. It ends
    // with this function, which leaves room for the listeners made later for the rigs.
    const OpenedFiles opened;
    Driver driver;
    // The tour wants something to call at each screen; here the visit itself is what counts, as it
    // makes the app open its files.
    const Look nothing = [](const std::string&, Lettering) {};
    // An exception fails the test but does not end it, so the files opened until then are still
    // entered.
    EXPECT_NO_THROW({
        tourTheScreens(driver, nothing);
        for (const std::string& country : driver.app().gCountryInfoManager.getCountriesIds()) {
            tourTheBook(driver, country, nothing);
        }
        // Again, now that everything has been won.
        for (const char* name : {scene::kAlbum, scene::kWorldMap}) driver.gotoScene(name);
    });
    for (const std::string& file : opened.names()) inventory.need(file, "a screen");
    expectNone(driver.log().missing, "A screen could not load");
}

TEST(Content, EveryNamedFileIsThereAndEveryFileIsNamed) {
    Inventory inventory;
    needWhatTheCodeNames(inventory);
    // Runs with a driver of its own, whose log is checked inside; the driver below has a separate
    // log, checked at the end.
    needWhatTheScreensOpen(inventory);
    const Driver driver({.startScene = scene::kReload});
    needWhatTheDataNames(inventory, driver.app());

    expectNone(inventory.absent(), "Absent");
    expectNone(driver.log().missing, "Could not be loaded");
    expectNone(inventory.unnamed(), "Named by nothing (a misspelt name, a leftover, or a new join for sourcecode.cpp)");
}

class ContentIn : public testing::TestWithParam<const char*> {};

TEST_P(ContentIn, NoTextOverflowsItsPlace) {
    // The shape whose content area is both the narrowest and the lowest.
    Driver driver({.size = {1700, 1000}, .language = GetParam()});
    OverflowFinder finder(driver.engine());
    // A set, so that a fault met again on the same screen is reported once.
    std::set<std::string> faults;
    tourTheScreens(driver, [&](const std::string& screen, Lettering lettering) {
        const std::vector<std::string> found = finder.faults(lettering);
        for (const std::string& fault : found) faults.insert(screen + ": " + fault);
        // Pictures are taken just when the variable names a folder and the screen has a fault.
        if (const char* folder = std::getenv("PIMBELLA_FAULT_SHOTS"); folder != nullptr && !found.empty()) {
            driver.shot(fmt::format("{}/{} {}.png", folder, GetParam(), screen));
        }
    });
    expectNone(faults, "Overflowing");

    const App& app = driver.app();
    // Starts with every text that the tour ought to meet and then loses those that the finder has
    // judged; what remains never came up.
    std::set<std::string> unseen;
    for (const auto& landscape : reserve::kTemplates) unseen.insert(landscape.label(GetParam()));
    for (const std::string& country : app.gCountryInfoManager.getCountriesIds()) {
        // A missing name leaves a phrase that no screen is expected to show, so it surfaces in the
        // list below.
        unseen.insert(app.gCountryInfoManager.getCountryName(country).value_or("no name for " + country));
        unseen.insert(app.gCountryInfoManager.getCountryDescription(country).value_or("no words about " + country));
    }
    std::erase_if(unseen, [&](const std::string& text) { return finder.judged.contains(text); });
    expectNone(unseen, "Never shown");
    expectNone(driver.log().missing, "Could not be loaded");
}

INSTANTIATE_TEST_SUITE_P(Content, ContentIn, testing::ValuesIn(kLanguages),
                         [](const auto& language) { return language.param; });

void findGaps(const XmlNode& element, const std::string& file, std::vector<std::string>& gaps) {
    const std::vector<XmlNode> translations = element.children("translation");
    for (const char* language : kLanguages) {
        // A translation that is present but empty counts as missing.
        const auto isIt = [&](const XmlNode& text) { return text.text("lang") == language && !text.value().empty(); };
        // A lone translation serves every language.
        if (translations.size() > 1 && std::ranges::none_of(translations, isIt)) {
            // Names the element by its first translation. One with just English and German gives
            // six gaps, one for each of the other six languages.
            gaps.push_back(fmt::format("{}: \"{}\" in {}", file, translations.front().value(), language));
        }
    }
    for (const XmlNode& child : element.children()) findGaps(child, file, gaps);
}

TEST(Content, EveryTextIsInEveryLanguage) {
    const Driver driver({.startScene = scene::kReload});
    const Files& files = driver.engine().files;
    // Ties the list used by these tests to the app's own, order included, so that a language added
    // to one of them alone is noticed.
    ASSERT_THAT(driver.app().gConfig.getAvailableLanguages(), testing::ElementsAreArray(kLanguages));
    std::vector<std::string> gaps;
    for (const std::string& file : builtFiles()) {
        if (file.ends_with(".xml") || file.ends_with(".lan")) findGaps(loadXml(files, file), file, gaps);
    }
    expectNone(gaps, "Not translated");

    std::set<std::string> texts = textsInTheCode();
    // Shows that the scan of the source code found texts at all.
    ASSERT_THAT(texts, testing::Contains("PLAY"));
    for (const XmlNode& string : loadXml(files, "resource/strings.lan").children("string")) {
        // Takes away what the table holds; the texts left over are those the code uses without an
        // entry.
        texts.erase(string.child("original").value());
    }
    expectNone(texts, "Not in strings.lan");
}

/// Nothing for a sound that can be heard and stays clear of the ends of the scale.
std::optional<std::string> faultOfSound(std::string_view bytes) {
    // Compared with the root mean square of the loudest block, as a share of full scale: 0.01 of
    // 32767 is about 328.
    constexpr double kQuietestLoudMoment = 0.01; // -40 dB
    const auto decoder = Decoder::open(bytes);
    if (!decoder) return "cannot be decoded";
    std::array<std::int16_t, 2048> samples{};
    double loudest = 0;
    while (const std::size_t count = decoder->read(samples)) {
        double energy = 0;
        for (const std::int16_t sample : std::span(samples).first(count)) {
            // The sample is widened to int first, so the lowest value, -32768, has an absolute
            // value of 32768 and is caught as well.
            if (std::abs(sample) >= INT16_MAX) return "is clipped";
            energy += sample * sample;
        }
        // Divides by the whole block even if the last read was short, so a brief tail counts as
        // quieter: 1024 samples of 1000 give about 707, not 1000.
        loudest = std::max(loudest, std::sqrt(energy / samples.size()) / INT16_MAX);
    }
    return loudest < kQuietestLoudMoment ? std::optional("is silent") : std::nullopt;
}

TEST(Content, NoSoundIsSilentOrClipped) {
    const Driver driver({.startScene = scene::kReload});
    std::vector<std::string> sounds;
    std::ranges::copy_if(builtFiles(), std::back_inserter(sounds), [](auto& file) { return file.ends_with(".mp3"); });
    ASSERT_THAT(sounds, testing::Contains(kTapSound));

    // One place for each sound, so the parallel tasks write to separate strings and need no lock.
    // The places left empty are removed afterwards.
    std::vector<std::string> faults(sounds.size());
    parallelFor(sounds.size(), [&](std::size_t i) {
        const auto fault = faultOfSound(driver.engine().files.read(sounds[i]).value_or(""));
        if (fault) faults[i] = sounds[i] + " " + *fault;
    });
    std::erase(faults, "");
    expectNone(faults, "Faulty sounds");
}

} // namespace
} // namespace pimbella
