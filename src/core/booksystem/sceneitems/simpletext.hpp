#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"

namespace pimbella {

/// A layout's name for an alignment; anything but "left" and "right" is centred.
Align alignmentNamed(std::string_view name);

/// The item type "simpletext": a localised text with an optional shadow and outline.
class SimpleText : public SceneItemAbstract {
public:
    explicit SimpleText(const ItemSetup& setup);

    void changeText(const std::string& text);

    /// Colours the shadow too, which stays faint.
    void setTextColor(Color color);

private:
    void createStroke();

    Handle<Text> pMultiLineText;
    Handle<Text> pMultiLineTextShadow;
    Handle<Group> pBorderGroup;
};

} // namespace pimbella
