/*
 * Each task runs and then sets a timer for the next one's wait, so the chain drives itself until
 * it meets a pause or finishes its last pass.
 */
#include "core/booksystem/sequence.hpp"

namespace pimbella {

void Sequence::play() {
    if (!inTask && !pTimer.pending()) nextSequenceTask();
}

void Sequence::stop() {
    if (inTask || !pTimer.pending()) return;
    pTimer.cancel();
    pIndex = 0;
}

void Sequence::nextSequenceTask() {
    if (pIndex == pTasks.size()) return log.write("No current task assigned. Maybe pause task in last position?");
    if (pTasks[pIndex].isPause() && ++pIndex == pTasks.size()) {
        return log.write("Warning: Last task of a sequence cannot be pause");
    }

    inTask = true;
    if (!pTasks[pIndex].isPause()) pTasks[pIndex].pActions();
    inTask = false;

    pIndex = (pIndex + 1) % pTasks.size();
    // No timer is set here, so the sequence rests with the index on the pause, or back on the
    // first task, until play().
    if (pTasks[pIndex].isPause() || (pIndex == 0 && !beginsAnotherPass())) return;
    pTimer.restart(pTasks[pIndex].pTime, [this] { nextSequenceTask(); });
}

bool Sequence::beginsAnotherPass() {
    // The count starts at 1: with two loops the first pass makes it 2 and goes on, the second
    // makes it 3, stops and resets it.
    if (pLoops == kEndless || static_cast<float>(++pCurrentLoop) <= pLoops) return true;
    pCurrentLoop = 1;
    return false;
}

} // namespace pimbella
