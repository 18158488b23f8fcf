/*
 * Builds the paint box from the menu element, one button for each colour, and keeps track of the
 * selected one. addButton numbers the buttons in the order of the XML, and a press reaches
 * selectColor, which shows that button's frame and hides the others.
 */
#include "core/booksystem/sceneitems/games/palette.hpp"

#include "core/helpers.hpp"
#include "core/libs/pressable.hpp"

namespace pimbella {

namespace {

constexpr float kRadius = 35;
constexpr Color kRingColor{0.8F, 0.8F, 0.8F};
constexpr Vec2 kFirstButton{-180, -200};
constexpr Vec2 kButtonStep{110, 80};

Vec2 placeOf(int id) {
    // Ids fill the rows from left to right: 4 gives row 1, column 1, at {-70, -120}, and 5 gives
    // row 2, column 0, at {-180, -40}.
    const auto [row, column] = std::div(id - 1, 2);
    return kFirstButton + Vec2{static_cast<float>(column) * kButtonStep.x, static_cast<float>(row) * kButtonStep.y};
}

} // namespace

Palette::Palette(Engine& engine, const Setup& setup) : Group(engine) {
    setup.addPicture(*this, setup.menu.child("menubg")).anchor = kMiddleRight;
    for (const XmlNode& element : setup.menu.child("buttons").children("button")) addButton(element, setup);
    // Comes after the loop, because it sets the frames of buttons that must already exist.
    selectColor(1);
}

void Palette::addButton(const XmlNode& element, const Setup& setup) {
    // Taken before the push below, so that id - 1 is the button's index, as colorOf expects.
    const int id = colorCount() + 1;
    const std::string color = element.text("color");
    Group& button = addAnchoredGroup(placeOf(id));
    Circle& paint = button.addCircle(kRadius, {}, hex2rgb(color));
    if (color == "#ffffff") paint.setStroke(3, kRingColor);
    setup.addPicture(button, setup.menu.child("basebutton")).alpha = 0;
    buttons.push_back({paint.fill.color, &setup.addPicture(button, setup.menu.child("basebuttonselected"))});

    makePressable(button, setup.sounds,
                  {.enabled = [this, id, locked = setup.locked] { return id != selected && !locked(); },
                   .action = [this, id] { selectColor(id); }});
}

void Palette::selectColor(int id) {
    selected = id;
    for (int i = 0; i < colorCount(); ++i) buttons[i].selectedFrame->visible = i + 1 == id;
}

} // namespace pimbella
