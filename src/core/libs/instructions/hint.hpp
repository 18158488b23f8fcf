#pragma once

#include "core/prelude.hpp"

namespace pimbella {

/// An animation that shows a child what to do. It starts hidden, never takes a touch, and ends when it is removed.
class Hint : public Group {
public:
    explicit Hint(Engine& engine);

    /// Stops, and fades away.
    virtual void hide();

protected:
    static constexpr const char* kFolder = "resource/common/instructions/";

    /// A moving finger rests this long, while it fades in or out, before each move.
    static constexpr Millis kPause = 300ms;

    Image& addPicture(const std::string& file, Size size);
    Image& addFinger();

    /// Cancels what is going on and shows the hint at that opacity.
    void restart(float opacity);

    void fadeTo(float opacity, Millis delay = 0ms);
};

} // namespace pimbella
