#pragma once

#include "core/prelude.hpp"

namespace pimbella {

struct TextStroke {
    float width = 1;
    Color strokeColor = kBlack;
};

struct TextShadow {
    bool fromStroke = false; ///< The shadow of the outline instead of the letters alone.
    Color color = kBlack.withAlpha(0.5F);
    float angle = 45;
    float distance = 3;
};

/// A text with an outline and a drop shadow, both optional.
class AdvancedText : public Group {
public:
    AdvancedText(Engine& engine, const TextOptions& options, std::optional<TextStroke> stroke,
                 std::optional<TextShadow> shadow);

    void setFillColor(Color color) { main.color = color; }
    void setTextColor(Color color) { setFillColor(color); }

    /// A shadow that was taken from the outline keeps its old picture.
    void changeText(const std::string& text);

private:
    DisplayObject& addShadow(const TextShadow& shadow);
    void renewOutline();

    Text& main;
    std::optional<TextStroke> stroke;
    Handle<Group> outline;
    Handle<Text> shadowText;
};

AdvancedText& newAdvancedText(Group& parent, const TextOptions& options, Vec2 at, std::optional<TextStroke> stroke = {},
                              std::optional<TextShadow> shadow = {});

/// Eight copies of a text around its place, which make an outline when the text is drawn above them.
Group& addTextOutline(Group& parent, const TextOptions& options, TextStroke stroke);

} // namespace pimbella
