/*
 * Builds the labelled icons of one continent from its `icons.xml`, and lists beforehand the
 * pictures they will need. `needOf` and `addPicture` make the same choice between skeleton and
 * pointer from the same element, so a change to one must be made in the other. An icon and the
 * area behind its label share one listener: a press squashes the icon, and a release springs it
 * back and emits its id through `onChosen`.
 */
#include "scenes/map/countryicons.hpp"

#include "core/app.hpp"
#include "core/libs/factories/advancedtext.hpp"
#include "core/libs/factories/spineobject.hpp"
#include "core/libs/pressable.hpp"
#include "scenes/map/continents.hpp"

namespace pimbella::map {

namespace {

constexpr Size kPointerSize{120, 120};
constexpr Vec2 kLabelCentre{0, 7};
constexpr Vec2 kSquash{0.7F, 0.5F};
constexpr Millis kSpringTime = 700ms;

TextOptions labelOptions(std::string text) {
    return {.text = std::move(text), .font = kTextFont, .fontSize = 20, .width = 180, .align = Align::Centre};
}

/// The size of the letters themselves, which is mostly far less than that of their box.
Size inkOf(const TextLayout& layout) {
    // The widest line gives the width: lines of 60 and 95 make 95, not the 180 that the text box
    // is wide.
    Size ink{0, layout.size.height};
    for (const TextLine& line : layout.lines) ink.width = std::max(ink.width, line.width);
    return ink;
}

Vec2 positionOf(const XmlNode& element) {
    const XmlNode image = element.child("image");
    // A position on the icon element wins over the one on its image, and 0 stands in when both are
    // missing.
    return {element.number("left", image.number("left", 0)), element.number("top", image.number("top", 0))};
}

} // namespace

CountryIcons::CountryIcons(Engine& engine, App& app, const std::string& continent) : Group(engine), app(app) {
    alpha = 0;
    const XmlNode layer = iconsOf(engine, continent);
    for (const XmlNode& element : layer.children("icon")) addIcon(element, layer);
}

XmlNode CountryIcons::iconsOf(Engine& engine, const std::string& continent) {
    return loadXml(engine.files, kFolder + continent + "icons/icons.xml");
}

Need CountryIcons::needOf(App& app, const std::string& continent) {
    Need need;
    for (const XmlNode& element : iconsOf(app.engine, continent).children("icon")) {
        const XmlNode image = element.child("image");
        // An icon without an image shows its label alone, so there is nothing to prepare for it.
        if (!image) continue;
        if (app.gProgressManager.isGameCompleted(element.text("id"))) {
            need.skeleton(skeletonIn(kFolder + image.text("path"), image.text("filename")));
        } else {
            need.picture(std::string(kFolder) + "pointer.png", kPointerSize);
        }
    }
    return need;
}

void CountryIcons::addIcon(const XmlNode& element, const XmlNode& layer) {
    Group& icon = addGroup(positionOf(element));
    icon.name = element.text("id");
    // This comes before the label's area is placed, because `addPicture` may move the icon and the
    // area is set from the icon's position.
    DisplayObject* picture = addPicture(icon, element);

    const TextOptions text = labelOptions(app._.getTranslationFromXML(element.child("text")).value_or(""));
    const float textScale = layer.number("textscalefactor", 1);
    newAdvancedText(icon, text, kLabelCentre, TextStroke{.width = 2}).setScale(textScale).touchable = false;
    // Without a picture the icon stays a bare label: it gets no touch area and no listener, so it
    // cannot be chosen.
    if (picture == nullptr) return;
    picture->setScale(layer.number("imagescalefactor", 1));

    // The label takes its touches from behind all the icons, so that it never takes one meant for a neighbour.
    Rect& labelArea = addHitArea(inkOf(engine().fonts.layOut(text)), icon.position() + kLabelCentre);
    labelArea.setScale(textScale).toBack();
    // Both listeners act on the icon itself, so pressing the label squashes the whole icon too.
    const auto listener = [this, &icon](const Touch& touch) { return onTouchGameIcon(icon, touch); };
    labelArea.onTouch(listener);
    icon.onTouch(listener);
}

DisplayObject* CountryIcons::addPicture(Group& icon, const XmlNode& element) const {
    const XmlNode image = element.child("image");
    if (!image) return nullptr;
    if (app.gProgressManager.isGameCompleted(icon.name)) {
        return newSpineObject(icon, skeletonIn(kFolder + image.text("path"), image.text("filename")));
    }
    // Pointers may have a place of their own in the layout; a missing coordinate keeps the one
    // already set.
    icon.moveTo({element.number("noiconleft", icon.x), element.number("noicontop", icon.y)});
    Image& pointer = icon.addImage(std::string(kFolder) + "pointer.png", kPointerSize);
    pointer.anchor = kBottomCentre;
    return &pointer;
}

bool CountryIcons::onTouchGameIcon(Group& icon, const Touch& touch) {
    if (touch.began()) {
        // The focus goes to the icon even when the touch came through the label's area, so the
        // release is checked against the same object either way.
        icon.takeFocus(touch);
        // A spring from the previous tap may still be running and would fight the squash.
        icon.cancelTweens().setScale(kSquash.x, kSquash.y);
    } else if (touch.released() && icon.hasFocus(touch)) {
        icon.releaseFocus(touch);
        springBack(icon, kSpringTime);
        app.gSoundManager.playFX("tap");
        onChosen.emit(icon.name);
    }
    return true;
}

} // namespace pimbella::map
