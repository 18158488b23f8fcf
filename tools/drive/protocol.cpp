/*
 * Carries out text commands on the driver and the monkey. `answer` wraps the line in a `Call`,
 * `carryOut` finds its first word in the command table, and the function there reads the other
 * words, acts, and may leave results in `extra`. The reply is the driver's state with those
 * results merged in. Commands report bad input by throwing `std::invalid_argument`, which becomes
 * an error reply; other exceptions pass on to the caller.
 */
#include "drive/protocol.hpp"

#include "drive/answers.hpp"
#include "drive/arguments.hpp"
#include "drive/bench.hpp"
#include "engine/storage/json.hpp"

namespace pimbella::drive {
namespace {

constexpr int kLongestSeconds = 24 * 60 * 60;
constexpr int kMostFrames = 1'000'000;
constexpr int kLastFinger = 1'000'000;

/// One command being carried out. Each reads all its words before it acts, so that a bad one changes nothing.
struct Call {
    Driver& driver;
    Monkey& monkey;
    Arguments words;
    Json extra = Json::object();

    /// Passes the command's last argument through, once it is sure that nothing follows.
    template <class T = int>
    T last(T value = {}) {
        // C++ evaluates the argument before the body runs, so the last word has already been taken
        // when this looks for leftovers.
        if (!words.empty()) throw std::invalid_argument("too many words: " + words.remainder());
        return value;
    }

    // A whole day is 86,400,000 milliseconds, which still fits in a 32-bit int.
    Millis time() { return Millis(words.whole(0, kLongestSeconds * 1000)); }
};

// The action is a template argument, so each use is an ordinary function that fits the command
// table.
template <void (Driver::*action)()>
void plain(Call& call) {
    call.last();
    (call.driver.*action)();
}

template <void (Driver::*action)(Vec2, int)>
void touch(Call& call) {
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated and the point comes before the finger. Without a finger number, it
    // is finger 1.
    const Vec2 at = call.words.point();
    (call.driver.*action)(at, call.last(call.words.empty() ? 1 : call.words.whole(0, kLastFinger)));
}

void drag(Call& call) {
    // The points need separate statements too, or start and end could be swapped. The time may be
    // left out, and is then 300 ms.
    const Vec2 from = call.words.point();
    const Vec2 to = call.words.point();
    call.driver.drag(from, to, call.last(call.words.empty() ? 300ms : call.time()));
}

void wheel(Call& call) {
    const Vec2 at = call.words.point();
    call.driver.engine().input.wheel(at, call.last(call.words.point()));
}

void tilt(Call& call) {
    const Vec2 gravity = call.last(call.words.point());
    call.driver.tilt(gravity.x, gravity.y);
}

void press(Call& call) {
    // Takes all that is left of the line, so a name may hold spaces.
    const std::string name = call.words.remainder();
    // The order decides between matches: an item name comes before a text, and a text before a
    // part of a file name. The first that shows is tapped.
    for (const Query& query : {Query{.item = name}, Query{.text = name}, Query{.file = name}}) {
        if (call.driver.sees(query)) return call.driver.tap(query);
    }
    throw std::invalid_argument("no item, text or file shows that is called " + name);
}

void tree(Call& call) {
    call.last();
    Json& nodes = call.extra["nodes"] = Json::array();
    for (const Node& node : call.driver.findAll()) nodes.push_back(toJson(node));
}

void log(Call& call) {
    call.last();
    call.extra = toJson(call.driver.takeLog());
}

void monkey(Call& call) {
    const float seconds = call.last(call.words.number(0, kLongestSeconds));
    // Seconds may have a fraction: 2.5 becomes 2500 ms, rounded to the nearest.
    call.extra["scenes"] = call.monkey.play(Millis(std::lround(seconds * 1000)));
}

void measure(Call& call) {
    call.extra = toJson(bench(call.driver, call.last(call.words.whole(1, kMostFrames))));
    // Has to follow the line above, which replaces the whole of `extra`.
    call.extra["build_ms"] = rounded(call.driver.lastBuildMs());
}

// The lambdas capture nothing, so they turn into plain function pointers and can stand beside the
// named functions.
constexpr std::pair<std::string_view, void (*)(Call&)> kCommands[] = {
    {"wait", [](Call& call) { call.driver.wait(call.last(call.time())); }},
    {"down", touch<&Driver::down>},
    {"move", touch<&Driver::move>},
    {"up", touch<&Driver::up>},
    {"cancel", touch<&Driver::cancel>},
    {"tap", [](Call& call) { call.driver.tap(call.last(call.words.point())); }},
    {"press", press},
    {"drag", drag},
    {"wheel", wheel},
    {"tilt", tilt},
    {"shake", plain<&Driver::shake>},
    {"back", plain<&Driver::back>},
    {"suspend", plain<&Driver::suspend>},
    {"restart", plain<&Driver::restart>},
    {"goto", [](Call& call) { call.driver.gotoScene(call.last(call.words.word())); }},
    {"shot", [](Call& call) { call.driver.shot(call.words.remainder()); }},
    {"tree", tree},
    {"log", log},
    {"monkey", monkey},
    {"bench", measure},
};

void carryOut(Call& call) {
    const std::string name = call.words.word();
    for (const auto& [known, action] : kCommands) {
        if (known == name) return action(call);
    }
    throw std::invalid_argument("no such command: " + name);
}

} // namespace

std::string Protocol::answer(std::string_view line) {
    Call call{driver_, monkey_, Arguments(line)};
    try {
        carryOut(call);
    } catch (const std::invalid_argument& error) {
        return toText({{"error", error.what()}});
    }
    // Read after the command has run, so the reply shows the state that it led to.
    Json reply = stateOf(driver_);
    reply.update(call.extra);
    return toText(reply);
}

} // namespace pimbella::drive
