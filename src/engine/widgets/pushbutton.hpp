#pragma once

#include "engine/display/group.hpp"

namespace engine {

struct PushButtonOptions {
    Size size;
    std::optional<FileRef> image; ///< Without one, the button is its label alone.
    std::optional<FileRef> pressedImage;
    TextOptions label{.fontSize = 12, .align = Align::Centre};
    Color labelColor = kWhite;
    Color pressedLabelColor = kWhite;
};

/// A picture and a label, centred on its origin, that look pressed while a finger is on them. It consumes its
/// touches; what it does comes from listening to its taps.
class PushButton : public Group {
public:
    PushButton(Engine& engine, const PushButtonOptions& options);

    /// Input passes through a disabled button.
    void setEnabled(bool enabled);
    void setLabel(std::string text);
    bool pressed() const { return pressed_; }

private:
    bool handle(const Touch& touch);
    void showPressed(bool pressed);

    PushButtonOptions options_;
    Image* image_ = nullptr;
    Image* pressedImage_ = nullptr;
    Text* label_ = nullptr;
    bool pressed_ = false;
};

} // namespace engine
