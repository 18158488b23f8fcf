/*
 * Moves time on by one fixed step, then fires timers in order of their due times. A timer stays in
 * the working list until its next time lies ahead, so a short period can fire several times in one
 * step.
 */
#include "engine/time/clock.hpp"

#include <algorithm>

namespace engine {

Connection Clock::schedule(Owner& owner, Millis period, int times, std::function<void()> action) {
    if (times == 0) return {};
    // At least 1 ms, since a period of zero would stay due and keep `advance` looping.
    const Duration wait = std::max(period, 1ms);
    return owner.own(
        timers_.emplace_back(std::make_shared<Entry>(Entry{{}, now_ + wait, wait, times, std::move(action)})));
}

void Clock::advance() {
    now_ += kStep;
    const auto isDue = [this](const Entry& timer) { return timer.active && timer.due <= now_; };

    // A separate list of shared pointers, so actions may schedule timers while it is being worked
    // through.
    std::vector<std::shared_ptr<Entry>> due;
    std::ranges::copy_if(timers_, std::back_inserter(due), [&](const auto& timer) { return isDue(*timer); });
    while (!due.empty()) {
        const auto earliest = std::ranges::min_element(due, {}, [](const auto& timer) { return timer->due; });
        Entry& timer = **earliest;
        if (!isDue(timer)) {
            due.erase(earliest);
            continue;
        }
        // A step is 100 units. A 10 ms timer made at 0 is due at 30, 60 and 90, fires three times
        // in the first step and then waits for 120.
        timer.due += timer.period;
        if (timer.remaining != kForever && --timer.remaining <= 0) timer.active = false;
        timer.action();
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->active; });
}

} // namespace engine
