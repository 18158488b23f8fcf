/*
 * Turns a command line into LaunchOptions and a program's outcome into an exit status. The parser
 * writes straight into runProgram's own copy of the defaults, so an option that is not given keeps
 * its default. Only when parsing has succeeded does the caller's function see the result. Failures
 * travel as exceptions, from parseSize as well as from the caller's function, and are sorted into
 * statuses in one place.
 */
#include "app/commandline.hpp"

#include "engine/render/bitmap.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>
#include <filesystem>

namespace pimbella {
namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 240;

/// Not a number at all gives 0.
float wholeNumber(std::string_view text) {
    // The whole text has to be used up: 12a stops at the letter and gives 0. Empty text and a
    // number too large for an int do reach the end, but from_chars then leaves number untouched,
    // so they give 0 too.
    int number = 0;
    const char* const end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? static_cast<float>(number) : 0;
}

Size parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // Without an x, cross is npos and cross + 1 wraps round to 0, so both calls stay in range and
    // the check below refuses the text. In 800x600x2 the second part is 600x2, which gives 0 and
    // fails the lower limit.
    const Size size{wholeNumber(text.substr(0, cross)), wholeNumber(text.substr(cross + 1))};
    const auto [least, most] = std::minmax({size.width, size.height});
    if (cross != std::string_view::npos && least >= kSmallestSide && most <= kLargestPicture) return size;
    throw CLI::ValidationError(
        "--size", fmt::format("{} is not WxH with sides from {} to {}", text, kSmallestSide, kLargestPicture));
}

void defineOptions(CLI::App& parser, LaunchOptions& options) {
    // Runs while the parser is parsing, so the error that parseSize throws comes out of parse like
    // the library's own.
    const auto setSize = [&](const std::string& text) { options.size = parseSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "Window size in pixels")->type_name("WxH");
    parser.add_option("--documents", options.documents, "Where options, progress and work are kept")->type_name("DIR");
    parser.add_option("--resources", options.resources, "The built content")->type_name("DIR");
    parser.add_option("--language", options.language, "The device's language, such as es")->type_name("CODE");
    parser.add_option("--platform", options.platform, "The platform's name, such as Android")->type_name("NAME");
    parser.add_flag("--simulator", options.simulator, "Report running in a simulator");
    parser.add_option("--seed", options.seed, "Seed of the random generator")->type_name("N");
    parser.add_option("--start-scene", options.startScene, "Begin in this scene")->type_name("NAME");
    parser.add_option("--privacy-policy", options.privacyPolicy, "Address of the privacy policy")->type_name("URL");
    parser.add_option("--developer-device-id", options.developerDeviceId, "Skip the splash screens on this device")
        ->type_name("ID");
    // Uses the library's version flag, which ends parsing with a CLI::Success, so the program
    // itself does not run.
    parser.set_version_flag("--print-device-id", systemDeviceId, "Print this device's id and exit");
    parser.add_flag("--debug", options.debug, "Keep printing the log");
    parser.add_flag("--full-redraw", options.fullRedraw, "Draw every frame whole, not only what changed");
    parser.add_flag("--on-screen", options.onScreen,
                    "Draw every frame in a window on the display (the app always does)");
}

} // namespace

int runProgram(int argc, const char* const* argv, const std::string& description, LaunchOptions defaults,
               const std::function<void(const LaunchOptions&)>& run, std::vector<std::string>* words) {
    const std::string program = std::filesystem::path(argv[0]).filename();
    CLI::App parser(description, program);
    if (words != nullptr) parser.add_option("command", *words);
    // Applies to options added from here on: of two --seed options the last one wins. The words
    // are added before this line and so keep all their values.
    parser.option_defaults()->take_last();
    defineOptions(parser, defaults);
    try {
        parser.parse(argc, argv);
        run(defaults);
        return 0;
    } catch (const CLI::Success& request) {
        // Help and the device id arrive here. Success is itself a ParseError, and that is a
        // std::exception, so the handlers must stay in this order, from the narrowest to the
        // widest.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program, error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return kFailure;
    }
}

} // namespace pimbella
