/*
 * Moves numbers from their current values to targets over clock time. Starting a tween only
 * records it; each step then computes its progress from the elapsed time and writes through the
 * stored pointers. Cancelling merely clears the active flag, and `advance` erases inactive tweens
 * after its loop, so callbacks can cancel during a step without disturbing it.
 */
#include "engine/time/tweens.hpp"

#include <cmath>

namespace engine {

Connection Tweens::start(Owner& owner, const std::vector<TweenedValue>& values, TweenTiming timing) {
    auto tween = std::make_shared<Entry>();
    tween->owner = &owner;
    // The 0 is a placeholder; the real start value is read once the delay is over.
    for (const TweenedValue& value : values) tween->tracks.push_back({value.value, 0, value.to});
    tween->begins = clock_.now() + timing.delay;
    tween->timing = std::move(timing);
    return owner.own(running_.emplace_back(std::move(tween)));
}

void Tweens::cancel(const Owner& owner) {
    for (const auto& tween : running_) {
        if (tween->owner == &owner) tween->active = false;
    }
}

void Tweens::cancelTagged(std::string_view tag) {
    for (const auto& tween : running_) {
        if (tween->timing.tag == tag) tween->active = false;
    }
}

void Tweens::advance() {
    // By index: callbacks append tweens, which wait for the next step.
    const std::size_t count = running_.size();
    // The entries live behind shared pointers, so the reference holds even if a callback makes
    // `running_` grow.
    for (std::size_t i = 0; i < count; ++i) advance(*running_[i]);
    std::erase_if(running_, [](const auto& tween) { return !tween->active; });
}

void Tweens::advance(Entry& tween) const {
    const TweenTiming& timing = tween.timing;
    const Duration elapsed = clock_.now() - tween.begins;
    if (!tween.active || elapsed <= Duration::zero()) return;

    if (!tween.started) {
        tween.started = true;
        if (timing.onStart) timing.onStart();
        // `onStart` may cancel its own tween. It runs before the start values are read, so changes
        // it makes to them count.
        if (!tween.active) return;
        for (Track& track : tween.tracks) track.from = *track.value;
    }

    const Duration period = timing.time;
    // A period of zero or less ends at once, which also avoids dividing by zero.
    const bool over =
        period <= Duration::zero() || (timing.iterations != kForever && elapsed / period >= timing.iterations);
    // With a period of 1500 units and three iterations, 1800 elapsed units leave 300, a share of
    // 0.2 in the second iteration.
    const float share = over ? 1 : static_cast<float>((elapsed % period).count()) / static_cast<float>(period.count());
    // Rounding at the end lands exactly on the target, or on the start for a curve that returns.
    const float way = over ? std::round(timing.ease(1)) : timing.ease(share);
    for (const Track& track : tween.tracks) *track.value = std::lerp(track.from, track.to, way);

    if (!over) return;
    tween.active = false;
    if (timing.onComplete) timing.onComplete();
}

} // namespace engine
