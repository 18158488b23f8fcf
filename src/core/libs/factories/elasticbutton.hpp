#pragma once

#include "core/prelude.hpp"

namespace pimbella {

/// A picture that squashes under a finger and calls back when it has sprung back. What is put into it, a caption say,
/// squashes along. It consumes touches but leaves taps to what lies beneath.
class ElasticButton : public Group {
public:
    ElasticButton(Engine& engine, const FileRef& file, Size size, std::function<void()> callback);

    void setEnabled(bool on) { enabled = on; }
    void changeSoundFX(SoundRef replacement) { sound = std::move(replacement); }

    /// Runs as a finger comes down on it, a second before the callback: time enough to get ready what it opens.
    std::function<void()> whenPressed;

private:
    SoundRef sound;
    bool enabled = true;
};

ElasticButton& newElasticButton(Group& parent, const FileRef& file, Size size, Vec2 at,
                                std::function<void()> callback = {});

} // namespace pimbella
