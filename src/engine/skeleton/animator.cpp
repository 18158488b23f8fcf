/*
 * Runs tracks through time and turns them into one pose and a list of events. A track holds its
 * current play, older ones fading out beneath it, and a queue. `set` starts a play at once, while
 * `add` queues it behind one that still plays, until `advance` has moved the clock far enough.
 * `apply` mixes the plays without moving time, and `nextEvent` hands out what was recorded. Plays
 * and mixes keep the addresses of animations, so an animation must outlive its use here.
 */
#include "engine/skeleton/animator.hpp"

namespace engine {

namespace {

using Phase = SkeletonEvent::Phase;

// A loop shorter than this is a still pose: it plays once and stays.
constexpr float kShortestLoop = 0.01F;

// The lower limit also keeps a zero duration out of the division in `loopsDone`.
bool repeats(const Animation& animation, bool loop) {
    return loop && animation.duration >= kShortestLoop;
}

/// The loops that lie wholly before this time.
int loopsDone(const Animation& animation, bool loop, double time) {
    return repeats(animation, loop) ? static_cast<int>(std::max(time, 0.0) / animation.duration) : 0;
}

} // namespace

void Animator::Play::apply(Pose& pose) const {
    // A 2 s loop at 5 s has two loops behind it, so it is sampled at 1 s.
    const double loopStart = static_cast<double>(animation->duration) * loopsDone(*animation, loop, time);
    animation->apply(static_cast<float>(time - loopStart), pose);
}

void Animator::set(int track, const Animation& animation, bool loop) {
    tracks_[track].queue.clear();
    begin(track, tracks_[track], {&animation, loop});
}

void Animator::add(int track, const Animation& animation, bool loop, float delay) {
    Track& target = tracks_[track];
    Play play{&animation, loop, delay};
    if (!target.playing()) return begin(track, target, play);

    if (delay <= 0) {
        const Play& before = target.queue.empty() ? target.plays.back() : target.queue.back();
        // With a 2 s loop at 5 s, two loops are done and the third ends at 6 s; a mix of 0.5 s and
        // no delay give a start at 5.5 s. A play still in the queue has time 0, so its first end
        // counts.
        const int loops = loopsDone(*before.animation, before.loop, before.time) + 1;
        play.startsAt += static_cast<double>(before.animation->duration) * loops - mixBetween(before, play);
    }
    target.queue.push_back(play);
}

const Animation* Animator::current(int track) const {
    const auto found = tracks_.find(track);
    return found != tracks_.end() && found->second.playing() ? found->second.plays.back().animation : nullptr;
}

void Animator::begin(int index, Track& track, Play play) {
    if (track.playing()) report(Phase::End, index, track.plays.back());
    // A finished track still has its last play, so the new one can fade in from the held pose.
    // Without a mix the older plays go at once, and so each play above the first has a mix greater
    // than zero.
    if (!track.plays.empty()) play.mix = mixBetween(track.plays.back(), play);
    if (play.mix <= 0) track.plays.clear();
    track.plays.push_back(play);
    track.finished = false;
    report(Phase::Start, index, play);
}

void Animator::advance(double elapsed) {
    for (auto& [index, track] : tracks_) {
        if (track.playing()) advance(index, track, elapsed);
    }
}

void Animator::advance(int index, Track& track, double elapsed) {
    for (Play& play : track.plays) play.time += elapsed;

    while (!track.queue.empty() && track.plays.back().time + kKeyTolerance >= track.queue.front().startsAt) {
        Play next = track.queue.front();
        track.queue.erase(track.queue.begin());
        // The next play gets the time by which the start was overshot: due at 2 s with the clock
        // at 2.05 s, it begins at 0.05 s. It gets at most this step, even if its start had passed
        // before it was queued.
        next.time = std::clamp(track.plays.back().time - next.startsAt, 0.0, elapsed);
        // Reported before `begin`, which may erase the outgoing play, and only up to the moment of
        // the change, so its later events stay silent.
        reportProgress(index, track.plays.back(), track.plays.back().time - next.time);
        begin(index, track, next);
    }

    // Searches from the newest play back for one that has faded in fully and drops those it
    // covers. The range leaves out the oldest, so if none is found the search ends on that one and
    // nothing is erased.
    const auto fadedIn = std::find_if(track.plays.rbegin(), std::prev(track.plays.rend()),
                                      [](const Play& play) { return play.time >= play.mix; });
    track.plays.erase(track.plays.begin(), std::prev(fadedIn.base()));

    Play& play = track.plays.back();
    reportProgress(index, play, play.time);
    if (!play.loop && track.queue.empty() && play.reportedUpTo >= play.animation->duration) {
        report(Phase::End, index, play);
        track.plays.erase(track.plays.begin(), std::prev(track.plays.end()));
        track.finished = true;
    }
}

void Animator::reportProgress(int index, Play& play, double until) {
    const Animation& animation = *play.animation;
    const double from = play.reportedUpTo;
    // The window is open at its start and closed at its end, so successive calls report no key
    // twice. Starting from -1 lets a key at 0 count. For a 1 s loop, going from 0.9 to 2.3
    // completes loops 1 and 2 and passes a key at 0.25 twice, at 1.25 and 2.25.
    const double to = play.reportedUpTo = std::max(from, until + kKeyTolerance);

    for (int loop = loopsDone(animation, play.loop, from); loop <= loopsDone(animation, play.loop, to); ++loop) {
        const auto passed = [&](float time) {
            const double moment = static_cast<double>(animation.duration) * loop + time;
            return from < moment && moment <= to;
        };
        for (const auto& key : animation.events) {
            if (!passed(key.time)) continue;
            // The reference points into `events_` and holds until the next report, so the event is
            // filled in right away.
            SkeletonEvent& event = report(Phase::AnimationEvent, index, play);
            event.name = key.value.name;
            event.text = key.value.text;
        }
        if (passed(animation.duration)) report(Phase::Complete, index, play).loopCount = loop + 1;
    }
}

void Animator::apply(Pose& pose) {
    for (const auto& [index, track] : tracks_) {
        if (track.finished) track.plays.back().apply(pose);
    }
    for (const auto& [index, track] : tracks_) {
        if (!track.playing()) continue;
        // An incoming play is applied over what lay below the track, not over the play it
        // replaces. A property that only the old play keys therefore fades back to the value
        // beneath.
        if (track.plays.size() > 1) beneath_ = pose;
        track.plays.front().apply(pose);
        for (const Play& play : std::span(track.plays).subspan(1)) {
            incoming_ = beneath_;
            play.apply(incoming_);
            pose.blendTowards(incoming_, std::min(static_cast<float>(play.time) / play.mix, 1.0F));
        }
    }
}

void Animator::forgetFinished() {
    std::erase_if(tracks_, [](const auto& entry) { return entry.second.finished; });
}

std::optional<SkeletonEvent> Animator::nextEvent() {
    if (events_.empty()) return std::nullopt;
    SkeletonEvent event = std::move(events_.front());
    events_.erase(events_.begin());
    return event;
}

SkeletonEvent& Animator::report(Phase phase, int index, const Play& play) {
    return events_.emplace_back(SkeletonEvent{phase, play.animation->name, index});
}

float Animator::mixBetween(const Play& from, const Play& to) const {
    const auto found = mixes_.find({from.animation, to.animation});
    return found == mixes_.end() ? 0 : found->second;
}

} // namespace engine
