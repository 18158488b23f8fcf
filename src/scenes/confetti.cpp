/*
 * Keeps a shower of dots falling, each swaying around the column where it started. The height adds
 * up frame by frame, while x is worked out afresh from the sway angle, so a dot does not drift
 * sideways. A piece points to a dot in this group, and both go in the same frame.
 */
#include "scenes/confetti.hpp"

namespace pimbella {

namespace {

constexpr std::size_t kFirstPieces = 25;
constexpr std::size_t kMostPieces = 200;
constexpr float kStartY = -40;
// Must contain the start height of -40, or new dots would be dropped on their first frame.
constexpr Box kAlive{-100, -100, 1500, 1500};
constexpr std::uint32_t kColors[] = {0x2472ba, 0x99d5e5, 0xf9b820, 0xe75192, 0xc0a7cc, 0xf6f6f6, 0x7cb51d};

} // namespace

Confetti::Confetti(Engine& engine) : Group(engine) {
    touchable = false;
    while (pieces.size() < kFirstPieces) createConfetti();
    everyFrame([this] { onEnterFrame(); });
}

void Confetti::createConfetti() {
    Random& random = engine().random;
    const auto whole = [&](int low, int high) { return static_cast<float>(random.between(low, high)); };

    const float startX = whole(1, static_cast<int>(engine().screen.width()));
    const float radius = whole(5, 10);
    Circle& dot = addCircle(radius, {startX, kStartY}, Color::hex(random.pick(kColors)));
    Piece& piece = pieces.emplace_back(Piece{.dot = &dot,
                                             .fallSpeed = whole(10, 15),
                                             .swaySpeed = whole(5, 10),
                                             .swayAngle = whole(1, 360),
                                             .amplitude = whole(10, 20),
                                             .originX = startX,
                                             .spin = whole(1, 10) + 5});
    // The 5 added above keeps the slowest spin visible; the direction is drawn here.
    if (random.between(1, 100) < 50) piece.spin = -piece.spin;
    // Narrowing and widening looks like a turning disc. The drawn times keep the dots out of step.
    dot.tween(
        {.xScale = kTiny, .time = Millis(random.between(500, 1000)), .ease = thereAndBack, .iterations = kForever});
}

void Confetti::onEnterFrame() {
    for (Piece& piece : pieces) {
        Circle& dot = *piece.dot;
        if (!kAlive.contains(dot.position())) {
            dot.remove();
            continue;
        }
        // An angle of 355 with a speed of 8 wraps to 3. At 90 degrees an amplitude of 15 puts the
        // dot 15 right of its origin.
        piece.swayAngle = std::fmod(piece.swayAngle + piece.swaySpeed, 360.0F);
        dot.moveTo({piece.originX + piece.amplitude * std::sin(toRadians(piece.swayAngle)), dot.y + piece.fallSpeed});
        dot.rotation += piece.spin;
    }
    // Erased after the loop, which erasing inside would upset.
    std::erase_if(pieces, [](const Piece& piece) { return piece.dot->removed(); });
    // One dot a frame at most, so the shower thickens gradually.
    if (pieces.size() < kMostPieces) createConfetti();
}

} // namespace pimbella
