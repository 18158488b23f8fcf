/*
 * Plays sequences of timed tasks on a hand-driven clock and compares what ran, and when, with one
 * string. Tasks and log messages both append to `heard`; `during` lets the clock run and hands
 * over what was added meanwhile.
 */
#include "core/booksystem/sequence.hpp"

#include <gmock/gmock.h>

namespace pimbella {
namespace {

struct Sequences : testing::Test {
    Sequences() {
        log.setPrinting(false);
        // Seven characters are enough to tell the messages apart: "Warning" and "No curr".
        log.onMessage.connect(scope, [this](std::string_view message) { heard += message.substr(0, 7); });
    }

    /// Notes its name and the time when it runs.
    SequenceTask task(char name, Millis time) {
        return {time, [=, this] { heard += fmt::format("{}{} ", name, clock.now() / 1ms); }};
    }

    std::string during(Millis time) {
        for (const Duration end = clock.now() + time; clock.now() < end;) clock.advance();
        return std::exchange(heard, "");
    }

    // A task with neither time nor function marks a pause.
    const SequenceTask pause;
    Clock clock;
    Scope scope{clock};
    Log log;
    std::string heard;
};

TEST_F(Sequences, TheFirstTaskWaitsOnlyBetweenPassesAndAStopKeepsTheCountOfPasses) {
    Sequence sequence(scope, log, {task('a', 100ms), task('b', 500ms)}, 3);
    sequence.play();
    sequence.play();
    EXPECT_EQ(during(700ms), "a0 b500 a600 ");
    sequence.stop();
    EXPECT_EQ(during(1300ms), "");
    sequence.play();
    // One pass was finished before the stop, so two of three are left; the one cut short at a600
    // starts again from a.
    EXPECT_EQ(during(3s), "a2000 b2500 a2600 b3100 ");
    sequence.play();
    EXPECT_EQ(during(3s), "a5000 b5500 a5600 b6100 a6200 b6700 ");
}

TEST_F(Sequences, APauseRestsUntilTheNextPlay) {
    Sequence middle(scope, log, {task('a', 0ms), pause, task('b', 900ms)}, 1);
    Sequence first(scope, log, {pause, task('c', 900ms)}, Sequence::kEndless);
    Sequence last(scope, log, {task('d', 0ms), pause}, 1);
    // A stop at a pause keeps the place: b follows in the second round, without its 900 ms wait.
    for (const char* expected : {"a0 c0 d0 ", "b1000 c1000 Warning", "a2000 c2000 No curr"}) {
        for (Sequence* sequence : {&middle, &first, &last}) {
            sequence->play();
            sequence->stop();
        }
        EXPECT_EQ(during(1s), expected);
    }
}

TEST_F(Sequences, AnEndlessOneMayPlayItself) {
    int runs = 0;
    Sequence sequence(scope, log, {{100ms, [&] { ++runs, sequence.play(); }}}, Sequence::kEndless);
    sequence.play();
    during(1s);
    // Runs at 0, 100 and so on up to 1000 ms; playing itself adds none.
    EXPECT_EQ(runs, 11);
}

} // namespace
} // namespace pimbella
