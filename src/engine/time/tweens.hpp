#pragma once

#include "engine/time/clock.hpp"
#include "engine/time/easing.hpp"

#include <string>
#include <string_view>

namespace engine {

/// A number that a tween moves. It must live as long as the tween's owner.
struct TweenedValue {
    float* value = nullptr;
    float to = 0;
};

struct TweenTiming {
    Millis time = 500ms;
    Millis delay = 0ms;
    Easing ease = linear;
    int iterations = 1;
    std::string tag;
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

/// Runs every tween. A tween reads its start values when its delay is over, and each iteration starts from them
/// again. Where two tweens move the same number, the later one wins.
class Tweens {
public:
    explicit Tweens(const Clock& clock) : clock_(clock) {}

    Connection start(Owner& owner, const std::vector<TweenedValue>& values, TweenTiming timing);

    /// Stops tweens where they are, without their end callback.
    void cancel(const Owner& owner);
    void cancelTagged(std::string_view tag);

    void advance();

private:
    struct Track {
        float* value;
        float from;
        float to;
    };

    struct Entry : Registration {
        const Owner* owner = nullptr;
        std::vector<Track> tracks;
        TweenTiming timing;
        Duration begins{};
        bool started = false;
    };

    void advance(Entry& tween) const;

    const Clock& clock_;
    std::vector<std::shared_ptr<Entry>> running_;
};

} // namespace engine
