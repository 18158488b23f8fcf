/*
 * Runs one measuring or checking command from the command line. `main` gives `runProgram` the help
 * text, a function to run and the address of `words`; that function passes the launch options on
 * to `run`, which reads the command from `words` and calls the matching tool. Failures travel as
 * exceptions.
 */
#include "app/commandline.hpp"
#include "tour/damage.hpp"
#include "tour/measure.hpp"
#include "tour/plays.hpp"
#include "tour/soak.hpp"
#include "tour/window.hpp"

namespace pimbella::tour {
namespace {

constexpr const char* kDescription = R"(Visits Pimbella's screens, for scripts/bench.sh and scripts/soak.sh. Commands:
  list                 the screens' names
  shot SCREEN FILE     save a picture
  measure SCREEN       what it costs
  saves                what saving a reserve and taking a photo cost
  memory TOURS         check that touring every screen does not make the app grow
  damage SECONDS       check that drawing only what changed gives whole frames, on every screen and with the
                       monkey for that long
  plays                the slowest frames of a child's plays through the book and the album
  soak SCREEN SECONDS  play like a toddler, then find the way back
  window               open a bare window with a GL context and show one frame, to time against a launch)";

void run(const LaunchOptions& options, const std::vector<std::string>& words) {
    // Both the name and the number of arguments must fit, so `shot` with a screen but no file ends
    // as an unknown command. The size is compared first, so an empty list is never indexed.
    const auto is = [&](std::string_view command, std::size_t arguments) {
        return words.size() == arguments + 1 && words[0] == command;
    };
    // The tools return nothing, so each `return` here runs one and ends the function.
    if (is("shot", 2)) return photograph(options, stopNamed(words[1]), words[2]);
    if (is("measure", 1)) return fmt::print("{}\n", measureScreen(options, stopNamed(words[1])));
    if (is("saves", 0)) return fmt::print("{}\n{}\n", measureBoardSave(options), measurePhoto(options));
    if (is("plays", 0)) return playAndTime(options);
    // `std::stoi` throws `std::invalid_argument` for text that does not begin with a number.
    if (is("memory", 1)) return checkMemory(options, std::stoi(words[1]));
    // Multiplying by `1s` makes the number a duration, which converts to milliseconds without
    // loss: 30 becomes 30,000 ms.
    if (is("damage", 1)) return checkDamage(options, std::stoi(words[1]) * 1s);
    if (is("window", 0)) return showBareWindow(options);
    if (is("soak", 2)) return soak(options, stopNamed(words[1]), std::stoi(words[2]) * 1s);
    // Tested last and the other way round: anything but `list` is refused here, and `list` goes on
    // to the loop.
    if (!is("list", 0)) throw std::invalid_argument("no such command (see --help)");
    for (const Stop& stop : stops()) fmt::print("{}\n", stop.name);
}

} // namespace
} // namespace pimbella::tour

// NOLINTNEXTLINE(bugprone-exception-escape): `runProgram` catches what `run` throws
int main(int argc, char** argv) {
    using namespace pimbella;
    // Declared ahead of the lambda, which holds it by reference and reads it when it is called,
    // not when it is made.
    std::vector<std::string> words;
    const auto run = [&](const LaunchOptions& options) { tour::run(options, words); };
    return runProgram(argc, argv, tour::kDescription, {.startScene = scene::kMainMenu}, run, &words);
}
