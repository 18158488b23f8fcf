/*
 * Reads the app's source as text to learn which resource files and which screen texts its string
 * literals name. Each search starts from linesWithStrings, which yields the lines worth matching
 * together with their place. File names are then found in two ways: a literal with an extension is
 * compared with the ends of the files present, and a known call is turned into the full name that
 * it stands for. Both ways report to the inventory.
 */
#include "content/inventory.hpp"

#include <filesystem>
#include <fstream>
#include <regex>

namespace pimbella {

namespace {

/// A place where the code puts a name together. `call` catches the part that varies, and for numbered files then
/// their count; `file` is the whole name.
struct Join {
    const char* call;
    const char* file;
};

constexpr const char* kCookingSound = "specialgames/happycooking/sound/{}.mp3";

// A match gives one name, or several where a second group holds a count: sayOneOf("yes", 3) needs
// yes1.mp3, yes2.mp3 and yes3.mp3. The pattern for inSounds catches the extension too, so its file
// adds none.
constexpr Join kJoins[] = {
    {R"~(sayOneOf\("(\w+)", (\d+)\))~", "resource/speech/en/{}.mp3"},
    {R"~(playEffect\("(\w+)"\))~", "resource/common/sound/{}.mp3"},
    {R"~(inSounds\("([\w.]+)"\))~", "specialgames/animalreserve/sound/{}"},
    {R"~(playOneOf\([^"]*"(\w+)", (\d+)\))~", kCookingSound},
    {R"~((?:playSound\(engine|soundPath\(|startMachine\(|Hob\(app)[^";]*"(\w+)")~", kCookingSound},
    {R"~((?:pour\(|\{Property::.*emitter|closed \?).*"(\w+)"[)}])~", kCookingSound},
    {R"~(addL(?:ayer|iquid)\("(\w+)"\))~", "specialgames/happycooking/images/glass/{}.png"},
    {R"~("(splash)\{\}\.png".*between\(1, (\d+)\))~", "specialgames/happycooking/images/{}.png"},
    {R"~(addBurst\([^"]*"(\w+)")~", "specialgames/happycooking/images/{}.json"},
};

/// Names of files that the app writes.
constexpr std::string_view kNotResources[] = {"progress.json", "fotoalbum.json", "animalreservesavedgames.json",
                                              "dressup{}.png", "temptext{}.png"};

struct SourceLine {
    std::string place;
    std::string text;
};

std::vector<SourceLine> linesWithStrings() {
    std::vector<SourceLine> lines;
    for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(SOURCE_FOLDER)) {
        if (!file.has_extension()) continue;
        std::ifstream stream(file);
        int number = 1;
        std::string previous;
        for (std::string text; std::getline(stream, text); previous = text, ++number) {
            // Without a quote the first search gives npos, the largest value, so this one test
            // drops lines with no string as well as those whose first quote stands in a comment.
            // The loop's step still runs after `continue`, which keeps `number` and `previous`
            // right.
            if (text.starts_with('#') || text.find('"') >= text.find("//")) continue;
            // A string that was wrapped onto a line of its own is read with its call.
            const bool wrapped = text.find('"') == text.find_first_not_of(' ');
            lines.push_back({fmt::format("{}:{}", file.filename().string(), number), wrapped ? previous + text : text});
        }
    }
    return lines;
}

// The matches point into `text`, so the string must outlive them.
std::vector<std::smatch> matchesIn(const std::string& text, const std::regex& pattern) {
    return {std::sregex_iterator(text.begin(), text.end(), pattern), {}};
}

/// A string is mostly the end of a name whose folder is added elsewhere, so some file must end in it. Where only one
/// does, that one is needed.
void needEnding(Inventory& inventory, std::string ending, bool followsAVariable, const std::string& place) {
    // Only what follows the last blank is fixed: "hat{}_red.png" is sought as "_red.png".
    const std::size_t blank = ending.rfind("{}");
    if (blank != std::string::npos) ending.erase(0, blank + 2);
    // The slash makes a literal match a whole file name, so that "cat.png" does not fit
    // "bobcat.png". After a variable or a blank the name may have begun earlier, and no slash is
    // asked for.
    const std::string wanted =
        followsAVariable || blank != std::string::npos || ending[0] == '/' ? ending : "/" + ending;

    std::set<std::string> fitting;
    for (const std::string& file : inventory.present) {
        if (file == ending || file.ends_with(wanted)) fitting.insert(inAnyLanguage(file));
    }
    // With no fit, the ending itself is recorded as needed. With several, nothing is recorded,
    // since the line does not tell which one is meant.
    if (fitting.size() <= 1) inventory.need(fitting.empty() ? ending : *fitting.begin(), place);
}

void needJoined(Inventory& inventory, const Join& join, const std::smatch& call, const std::string& place) {
    const auto need = [&](const std::string& name) {
        inventory.need(fmt::format(fmt::runtime(join.file), name), place);
    };
    // Patterns with a single group have no second one; asking for it is allowed and gives an
    // unmatched group.
    if (!call[2].matched) return need(call[1]);
    for (int number = 1; number <= std::stoi(call[2]); ++number) need(call.str(1) + std::to_string(number));
}

} // namespace

void needWhatTheCodeNames(Inventory& inventory) {
    const std::vector<SourceLine> lines = linesWithStrings();
    const std::regex fileName(R"~((\+ |append\()?"([\w/{}-]+\.(png|jpg|mp3|json|xml|atlas|lan|html))")~");
    for (const auto& [place, text] : lines) {
        for (const std::smatch& name : matchesIn(text, fileName)) {
            if (std::ranges::count(kNotResources, name.str(2)) > 0) continue;
            needEnding(inventory, name[2], name[1].matched, place);
        }
    }
    for (const Join& join : kJoins) {
        const std::regex pattern(join.call);
        for (const auto& [place, text] : lines) {
            for (const std::smatch& call : matchesIn(text, pattern)) needJoined(inventory, join, call, place);
        }
    }
}

std::set<std::string> textsInTheCode() {
    const std::regex call(R"~((?:_\.t|addHeading)\("([^"]+)")~");
    std::set<std::string> texts;
    for (const SourceLine& line : linesWithStrings()) {
        for (const std::smatch& match : matchesIn(line.text, call)) texts.insert(match[1]);
    }
    return texts;
}

} // namespace pimbella
