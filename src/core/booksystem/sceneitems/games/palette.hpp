#pragma once

#include "core/prelude.hpp"
#include "engine/storage/xml.hpp"

namespace pimbella {

class SoundManager;

/// The paint box of the colouring game: two columns of colours, of which one is selected. Its origin is the middle of
/// its right edge. A colour's id is its place in the `menu` element, from 1.
class Palette : public Group {
public:
    struct Setup {
        XmlNode menu;
        SoundManager& sounds;
        std::function<Image&(Group& parent, const XmlNode& element)> addPicture;
        std::function<bool()> locked;
    };

    Palette(Engine& engine, const Setup& setup);

    int colorCount() const { return static_cast<int>(buttons.size()); }
    int selectedId() const { return selected; }

    /// White for an id that no button has.
    Color colorOf(int id) const { return id >= 1 && id <= colorCount() ? buttons[id - 1].color : kWhite; }

private:
    struct Button {
        Color color;
        Image* selectedFrame;
    };

    void addButton(const XmlNode& element, const Setup& setup);
    void selectColor(int id);

    std::vector<Button> buttons;
    int selected = 1;
};

} // namespace pimbella
