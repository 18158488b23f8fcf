#pragma once

#include "core/prelude.hpp"

namespace pimbella {

struct SequenceTask {
    Millis pTime{};                 ///< The wait between the task before and this one.
    std::function<void()> pActions; ///< Empty for a pause: the sequence rests there until it is played again.

    bool isPause() const { return !pActions; }
};

/// Tasks that run one after the other, for a number of passes. Its waits belong to the scope that it is given.
class Sequence {
public:
    static constexpr float kEndless = 0;

    /// There is at least one task.
    Sequence(Scope& scope, Log& log, std::vector<SequenceTask> tasks, float loops)
        : log(log), pTasks(std::move(tasks)), pLoops(loops), pTimer(scope) {}

    /// Runs the next task at once, unless the sequence is under way already.
    void play();

    /// Rewinds a sequence that is waiting for its next task. The passes that it has played still count.
    void stop();

private:
    void nextSequenceTask();
    bool beginsAnotherPass();

    Log& log;
    std::vector<SequenceTask> pTasks;
    float pLoops;
    std::size_t pIndex = 0; ///< Of the task to run next.
    int pCurrentLoop = 1;
    bool inTask = false; ///< So that a task which plays its own sequence does not recurse without end.
    Timer pTimer;
};

} // namespace pimbella
