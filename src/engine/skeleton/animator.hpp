#pragma once

#include "engine/skeleton/animation.hpp"

#include <map>

namespace engine {

/// What an animation on a track has just done.
struct SkeletonEvent {
    enum class Phase {
        Start,          ///< It became the track's current animation.
        End,            ///< It was replaced, or it finished and left the track empty.
        Complete,       ///< It reached its end, or the end of a loop.
        AnimationEvent, ///< It passed a key of its event timeline.
    };

    Phase phase = Phase::Start;
    std::string animationName;
    int trackIndex = 0;
    int loopCount = 0;               ///< With `Complete`: the loops completed so far.
    std::string name;                ///< With `AnimationEvent`: the event's name,
    std::optional<std::string> text; ///< and its string value.
};

/// Plays animations on numbered tracks; a higher track overrides what it keys in the lower ones. All times are seconds.
///
/// A pose is built afresh every time, so nothing is left behind by an animation that was replaced. One that ran out
/// keeps its last pose, beneath everything that still plays, until its track gets another.
class Animator {
public:
    void set(int track, const Animation& animation, bool loop);

    /// A positive delay counts from the start of the animation before; any other from its end (or that of its present
    /// loop), less the mix between the two. On an empty track the animation starts at once.
    void add(int track, const Animation& animation, bool loop, float delay);

    void setMix(const Animation& from, const Animation& to, float duration) { mixes_[{&from, &to}] = duration; }
    const Animation* current(int track) const;

    void advance(double elapsed);
    void apply(Pose& pose);
    void forgetFinished();

    /// What happened, oldest first. Nothing is called back from here, so no listener can meet a half-made change.
    std::optional<SkeletonEvent> nextEvent();

private:
    struct Play {
        const Animation* animation = nullptr;
        bool loop = false;
        double startsAt = 0; ///< While queued: on the time of the play before it.
        double time = 0;
        double reportedUpTo = -1;
        float mix = 0; ///< How long it takes to fade in.

        void apply(Pose& pose) const;
    };

    struct Track {
        std::vector<Play> plays; ///< The last is the current one; those before it are fading out.
        std::vector<Play> queue;
        bool finished = false; ///< Its one play only holds its last pose.

        bool playing() const { return !plays.empty() && !finished; }
    };

    void begin(int index, Track& track, Play play);
    void advance(int index, Track& track, double elapsed);
    void reportProgress(int index, Play& play, double until);
    SkeletonEvent& report(SkeletonEvent::Phase phase, int index, const Play& play);
    float mixBetween(const Play& from, const Play& to) const;

    std::map<int, Track> tracks_;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes_;
    std::vector<SkeletonEvent> events_;
    Pose beneath_; ///< Kept between frames for their memory.
    Pose incoming_;
};

} // namespace engine
