/*
 * Runs the app one fixed step at a time and turns simple requests into touches, steps and searches
 * of the visible nodes. `start` creates the app, connects the listeners and launches it, and both
 * restarts go through it again with the same options. `wait`, `waitUntil`, `tap` and `stroke` move
 * time through `step`, which also calls `afterStep`. Input by itself moves no time, so a caller
 * who needs its effect must step or wait afterwards.
 */
#include "drive/driver.hpp"

#include "app/startup.hpp"
#include "engine/render/renderer.hpp"

#include <fstream>
#include <utility>

namespace pimbella::drive {
namespace {

using RealClock = std::chrono::steady_clock;

/// What the wall clock reads at the first start, so that every run is the same.
constexpr std::int64_t kFirstSecond = 1'700'000'000;

std::int64_t stepsIn(Millis time) {
    // Rounds up: if a step were 10 ticks, 21 ticks would give 30 / 10 = 3 steps and 20 ticks 29 /
    // 10 = 2. Zero time gives no steps.
    return (time + kStep - Duration{1}) / kStep;
}

} // namespace

Driver::Driver(LaunchOptions options) : options_(std::move(options)) {
    // Stored in the options, so that a restart finds the same directory.
    if (options_.documents.empty()) options_.documents = freshDocuments_.path();
    start();
}

Driver::~Driver() {
    // `restartAfterKill` empties `app_` before it builds the next one, so a failure there can
    // leave nothing to suspend.
    if (app_) suspend();
}

void Driver::restart() {
    suspend();
    restartAfterKill();
}

void Driver::restartAfterKill() {
    app_.reset();
    start();
}

void Driver::start() {
    AppSettings settings = settingsFor(options_);
    settings.engine.offScreen = !options_.onScreen;
    // `sinceFirstStart_` is not reset by a restart, so the wall clock goes on from where the
    // previous app left it.
    settings.engine.device.wallClock = [this] { return kFirstSecond + sinceFirstStart_ / 1s; };
    app_ = createApp(std::move(settings));
    engine().log.setPrinting(options_.debug);
    // The journal and the timers are connected before `launch`, or they would miss what happens
    // while the first scene is built.
    journal_.follow(engine(), listeners_);
    SceneManager& scenes = engine().scenes;
    scenes.onChangeBegins.connect(listeners_, [this] { buildStart_ = RealClock::now(); });
    scenes.onChangeEnds.connect(listeners_, [this] { lastBuildMs_ = (RealClock::now() - buildStart_) / 1.0ms; });
    launch(*app_);
    if (options_.onScreen) drawEvery(1);
}

void Driver::step() {
    // Moved on before the engine steps, so that code which reads the wall clock during the step
    // sees the new time.
    sinceFirstStart_ += kStep;
    const auto start = RealClock::now();
    engine().step();
    lastStepMs_ = (RealClock::now() - start) / 1.0ms;
    // Outside the measured time, so drawing from this hook does not count in `lastStepMs_`.
    if (afterStep) afterStep();
}

FrameCost Driver::draw() {
    const FrameCost cost = engine().screen.draw();
    if (options_.onScreen) engine().screen.present();
    engine().screen.renderer().finish();
    return cost;
}

void Driver::drawEvery(int steps) {
    afterStep = [this, steps, taken = 0]() mutable {
        // Draws after the first step and then at the given interval: with 3, after steps 1, 4 and
        // 7. `steps` must be at least 1, as it is a divisor.
        if (taken++ % steps == 0) draw();
    };
}

void Driver::wait(Millis time) {
    for (std::int64_t left = stepsIn(time); left > 0; --left) step();
}

bool Driver::waitUntil(const std::function<bool()>& done, Millis limit) {
    // The condition is checked before the first step and once more after the last, so a limit of 3
    // steps allows 4 checks. A condition that already holds moves no time.
    for (std::int64_t left = stepsIn(limit); !done(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void Driver::waitForScene(std::string_view name, Millis limit) {
    // The fade must be over as well, so the next touch does not arrive in the middle of a change.
    if (waitUntil([&] { return (scene() == name || overlay() == name) && !engine().scenes.fading(); }, limit)) return;
    throw std::runtime_error(fmt::format("{} did not come; the app is in {}", name, overlay().value_or(scene())));
}

Node Driver::waitFor(const Query& query, Millis limit) {
    // The result can be ignored because `find` throws, with a description of the query, if nothing
    // came.
    std::ignore = waitUntil([&] { return sees(query); }, limit);
    return find(query);
}

Millis Driver::now() const {
    return std::chrono::floor<Millis>(engine().clock.now());
}

void Driver::down(Vec2 at, int finger) {
    engine().input.touch({Phase::Began, at, finger});
}

void Driver::move(Vec2 to, int finger) {
    engine().input.touch({Phase::Moved, to, finger});
}

void Driver::up(Vec2 at, int finger) {
    engine().input.touch({Phase::Ended, at, finger});
}

void Driver::cancel(Vec2 at, int finger) {
    engine().input.touch({Phase::Cancelled, at, finger});
}

void Driver::tap(Vec2 at) {
    down(at);
    // Keeps the finger down for one step, so that the app runs between press and release.
    step();
    up(at);
}

void Driver::drag(Vec2 from, Vec2 to, Millis time) {
    // At least one step, since the positions are divided by it. From 0 to 30 in 3 steps the points
    // are 0, 10, 20 and 30.
    const auto steps = static_cast<int>(std::max<std::int64_t>(stepsIn(time), 1));
    std::vector<Vec2> points;
    points.reserve(steps + 1);
    for (int i = 0; i < steps; ++i)
        points.push_back(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
    // The end is added as given, free of rounding from the division.
    points.push_back(to);
    stroke(points);
}

void Driver::stroke(std::span<const Vec2> points) {
    if (points.empty()) return;
    down(points.front());
    // A single point goes straight from down to up, without a step between them.
    for (const Vec2 point : points.subspan(1)) {
        step();
        move(point);
    }
    up(points.back());
}

void Driver::tilt(float x, float y) {
    engine().input.setTilt(x, y);
}

void Driver::shake() {
    engine().input.shake();
}

void Driver::back() {
    for (const bool down : {true, false}) engine().input.onKey.emit({Key::Back, down});
}

void Driver::suspend() {
    engine().suspend();
}

void Driver::gotoScene(const std::string& name, const SceneParams& params) {
    if (!engine().scenes.knows(name)) throw std::invalid_argument("no such scene: " + name);
    app_->gotoScene(name, {.params = params});
}

std::string Driver::scene() const {
    return engine().scenes.currentName();
}

std::optional<std::string> Driver::overlay() const {
    return engine().scenes.overlayName();
}

bool Driver::exited() const {
    return engine().device.exitRequested();
}

std::vector<Node> Driver::findAll(const Query& query) const {
    std::vector<Node> nodes = visibleNodes(engine().stage);
    std::erase_if(nodes, [&](const Node& node) { return !query.matches(node); });
    return nodes;
}

Node Driver::find(const Query& query) const {
    const std::vector<Node> nodes = findAll(query);
    if (nodes.empty()) throw std::runtime_error(fmt::format("nothing with {} shows in {}", query.describe(), scene()));
    // The nodes are ordered from back to front, so the last match is the one in front.
    return nodes.back();
}

Vec2 Driver::centreOf(const Query& query) const {
    const Node front = find(query);
    // True when the query names an item and nothing else. Boxes from 0 to 10 and from 30 to 50
    // then give a centre of 25, where the front node alone might give 40.
    if (query != Query{.item = query.item}) return front.centre();
    Box whole;
    for (const Node& node : findAll(query)) whole.include(node.bounds);
    return whole.centre();
}

void Driver::shot(const std::string& path) const {
    const auto png = encodePng(engine().screen.screenshot());
    // The flush belongs to the condition: without it, a failed write could go unnoticed until the
    // stream closes.
    if (!png || !(std::ofstream(path, std::ios::binary) << *png << std::flush)) {
        throw std::invalid_argument("cannot write " + path);
    }
}

Journal Driver::takeLog() {
    // The listeners point at the member itself, which stays in place and is only emptied, so
    // recording goes on.
    return std::exchange(journal_, {});
}

} // namespace pimbella::drive
