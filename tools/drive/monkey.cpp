/*
 * Plays the app by chance until a deadline on the driver's clock. Each turn of `play` has `act`
 * draw a gesture by weight, which sends its touches to the driver, then lets some steps pass.
 * Gestures find their points through `aim`, which walks the display tree for something that
 * listens, and let time pass through `pause`. Past the deadline `pause` takes no more steps, but
 * the gesture still runs to its end, so its fingers come up before `play` returns.
 */
#include "drive/monkey.hpp"

#include "core/libs/navigationbuttons/backbutton.hpp"

#include <array>

namespace pimbella::drive {
namespace {

constexpr int kAimedPercent = 85;
constexpr int kAimAttempts = 8;
constexpr int kCancelledPercent = 5;
constexpr int kLongPausePercent = 20;

// Both are rare, or it would leave each screen before it had played there.
constexpr int kActsABackKey = 200;
constexpr int kBackButtonPercent = 2;

/// The app's is a picture, and a station's a group around that picture.
bool isBackButton(DisplayObject& object) {
    const Group* group = object.asGroup();
    const bool wraps = group != nullptr && group->children().size() == 1;
    return (wraps ? *group->children().front() : object).describe().file == kBackButtonPicture;
}

} // namespace

std::set<std::string> Monkey::play(Millis time) {
    // The signal reports changes of scene, so the one it starts in has to be put in by hand.
    std::set<std::string> visited{driver_.scene()};
    Owner watching;
    driver_.engine().scenes.onChangeEnds.connect(watching, [&] { visited.insert(driver_.scene()); });

    until_ = driver_.now() + time;
    while (driver_.now() < until_) {
        act();
        if (backKey_ == BackKey::Yes && random_.between(1, kActsABackKey) == 1) {
            driver_.back();
            if (driver_.exited()) break;
        }
        // At least one step, because a shake, a tilt or a suspend does not pause here, and the
        // loop ends by the clock.
        pause(1, chance(kLongPausePercent) ? 60 : 8);
    }
    driver_.tilt(0, 0);
    return visited;
}

void Monkey::act() {
    constexpr std::pair<int, void (Monkey::*)()> kPercentages[] = {
        {40, &Monkey::tap},         {6, &Monkey::hammer}, {28, &Monkey::drag}, {10, &Monkey::scribble},
        {8, &Monkey::threeFingers}, {4, &Monkey::tilt},   {2, &Monkey::shake}, {2, &Monkey::suspend}};
    // The percentages must add up to 100, or high rolls would do nothing. Each is taken off the
    // roll until it falls to zero or below: 45 less 40 leaves 5, and 5 less 6 is -1, so 45
    // hammers.
    int roll = random_.between(1, 100);
    for (const auto& [percent, action] : kPercentages) {
        roll -= percent;
        if (roll <= 0) return (this->*action)();
    }
}

void Monkey::tap() {
    const Vec2 at = aim();
    driver_.down(at);
    pause(1, 5);
    lift(at, 1);
}

void Monkey::hammer() {
    const Vec2 at = aim();
    for (int times = random_.between(2, 6); times > 0; --times) {
        driver_.down(at);
        pause(0, 1);
        // Lifted directly and not through `lift`, so a hammered tap is never turned into a cancel.
        driver_.up(at);
        pause(0, 4);
    }
}

void Monkey::drag() {
    const Vec2 from = aim();
    // Half of the drags may end outside the screen, by up to 40 units on any side.
    const Vec2 to = chance(50) ? aim() : pointIn(driver_.engine().screen.bounds().grown(40));
    const int moves = random_.between(1, 20);
    driver_.down(from);
    for (int i = 1; i <= moves; ++i) {
        pause(1, 1);
        // With 4 moves the finger goes a quarter, a half, three quarters and then the whole way,
        // so it has come to `to` before it is lifted there.
        driver_.move(from + (to - from) * static_cast<float>(i) / static_cast<float>(moves));
    }
    pause(0, 3);
    lift(to, 1);
}

void Monkey::scribble() {
    Vec2 at = aim();
    driver_.down(at);
    for (int moves = random_.between(10, 60); moves > 0; --moves) {
        pause(0, 1);
        driver_.move(at = near(at, 70));
    }
    lift(at, 1);
}

void Monkey::threeFingers() {
    std::array<Vec2, 3> fingers;
    for (int i = 0; i < 3; ++i) {
        // The first finger has no other to stay near, so it aims. Each later one is as likely to
        // land within 60 of the first as to aim for itself. Touches are numbered from 1, the array
        // from 0.
        driver_.down(fingers[i] = i > 0 && chance(50) ? near(fingers[0], 60) : aim(), i + 1);
        pause(0, 2);
    }
    for (int moves = random_.between(0, 40); moves > 0; --moves) {
        const int i = random_.between(0, 2);
        driver_.move(fingers[i] = near(fingers[i], 50), i + 1);
        pause(0, 1);
    }
    const int first = random_.between(0, 2);
    // The remainder wraps round, so each finger is lifted exactly once whichever comes first:
    // starting from 2, the order is 2, 0, 1.
    for (const int i : {first, (first + 1) % 3, (first + 2) % 3}) {
        lift(fingers[i], i + 1);
        pause(0, 2);
    }
}

void Monkey::tilt() {
    const Vec2 gravity = chance(50) ? Vec2{} : near({}, 1);
    driver_.tilt(gravity.x, gravity.y);
}

void Monkey::shake() {
    driver_.shake();
}

void Monkey::suspend() {
    driver_.suspend();
}

void Monkey::pause(int leastSteps, int mostSteps) {
    // Steps left over at the deadline are dropped, so a long pause cannot overrun the time given
    // to `play`.
    for (int left = random_.between(leastSteps, mostSteps); left > 0 && driver_.now() < until_; --left) driver_.step();
}

void Monkey::lift(Vec2 at, int finger) {
    if (chance(kCancelledPercent)) return driver_.cancel(at, finger);
    driver_.up(at, finger);
}

Vec2 Monkey::aim() {
    Engine& engine = driver_.engine();
    // When the chance fails there are no attempts at all, and the point is taken from anywhere on
    // the screen.
    for (int attempts = chance(kAimedPercent) ? kAimAttempts : 0; attempts > 0; --attempts) {
        DisplayObject* target = pickListener(engine.stage);
        if (target == nullptr) break;
        // Passing over a back button uses up an attempt, so a screen with little else that listens
        // ends in a random point and not in an endless loop.
        if (isBackButton(*target) && !chance(kBackButtonPercent)) continue;
        const Vec2 point = pointIn(target->contentBounds().intersection(engine.screen.bounds()));
        // The bounds say nothing of what lies on top or of the object's real shape, so a point
        // counts once the input finds the target there.
        if (std::ranges::count(engine.input.objectsAt(point), target) > 0) return point;
    }
    return pointIn(engine.screen.bounds());
}

Vec2 Monkey::pointIn(const Box& box) {
    return box.pointAt({random_.real(), random_.real()});
}

Vec2 Monkey::near(Vec2 point, float reach) {
    // The box is twice the reach on each side, so a point moves by up to `reach` along each axis,
    // and further along a diagonal.
    return pointIn(Box::centred({2 * reach, 2 * reach}, point));
}

/// Chooses branch by branch, so that a lone button is as likely as a board of a thousand tiles.
DisplayObject* Monkey::pickListener(DisplayObject& object) {
    // An object that cannot be touched rules out its whole branch. A hidden or transparent one
    // does too, unless it is marked as open to hit tests.
    if (!object.touchable || (!object.hitTestable && (!object.visible || object.alpha <= 0))) return nullptr;
    std::vector<DisplayObject*> candidates;
    if (object.listens()) candidates.push_back(&object);
    if (const Group* group = object.asGroup()) {
        for (DisplayObject* child : group->children()) {
            if (DisplayObject* picked = pickListener(*child)) candidates.push_back(picked);
        }
    }
    // A group that listens stands beside one pick from each child: with three listening children,
    // it is chosen one time in four.
    return candidates.empty() ? nullptr : random_.pick(candidates);
}

} // namespace pimbella::drive
