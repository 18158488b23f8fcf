/*
 * Builds a localised text out of a faint black shadow, an outline and the text itself. The shadow
 * is added first and the text is raised after the outline, so that neither covers it. `changeText`
 * writes to both copies and then has `createStroke` make the outline anew.
 */
#include "core/booksystem/sceneitems/simpletext.hpp"

#include "core/app.hpp"
#include "core/helpers.hpp"
#include "core/libs/factories/advancedtext.hpp"

namespace pimbella {

namespace {
constexpr float kShadowOpacity = 0.3F;
}

Align alignmentNamed(std::string_view name) {
    if (name == "left") return Align::Left;
    return name == "right" ? Align::Right : Align::Centre;
}

SimpleText::SimpleText(const ItemSetup& setup) : SceneItemAbstract("simpletext", setup) {
    // A missing translation shows as "0". The shadow and the text share these options, so they
    // differ only in offset, colour and opacity.
    const TextOptions options{.text = setup.app._.getTranslationFromXML(pItemXML).value_or("0"),
                              .font = pItemXML.text("font"),
                              .fontSize = pItemXML.number("fontsize", 14),
                              .width = pItemXML.number("width", 500),
                              .align = alignmentNamed(pItemXML.text("align"))};
    if (pItemXML.number("shadow") == 1) {
        const Vec2 offset = Vec2::polar(pItemXML.number("shadowdistance", 5), pItemXML.number("shadowangle", 45));
        pMultiLineTextShadow = root.addText(options, offset, kBlack);
        pMultiLineTextShadow->alpha = kShadowOpacity;
    }
    pMultiLineText = root.addText(options, {}, hex2rgb(pItemXML.text("color", "#ffffff")));
    createStroke();
}

void SimpleText::createStroke() {
    const float width = pItemXML.number("stroke", 0);
    if (width == 0 || !pMultiLineText) return;
    // The old outline has the shape of the earlier text, so it goes before a new one is made.
    pBorderGroup.remove();
    pBorderGroup =
        addTextOutline(root, pMultiLineText->options(), {width, hex2rgb(pItemXML.text("strokecolor", "#000000"))});
    // The outline is added to `root` after the text and would otherwise lie over it.
    pMultiLineText->toFront();
}

void SimpleText::changeText(const std::string& text) {
    for (Text* copy : {pMultiLineText.get(), pMultiLineTextShadow.get()}) {
        if (copy != nullptr) copy->setText(text);
    }
    createStroke();
}

void SimpleText::setTextColor(Color color) {
    // The shadow's handle is null unless "shadow" is 1, so each copy is checked before it is
    // coloured.
    for (Text* copy : {pMultiLineText.get(), pMultiLineTextShadow.get()}) {
        if (copy != nullptr) copy->color = color;
    }
}

} // namespace pimbella
