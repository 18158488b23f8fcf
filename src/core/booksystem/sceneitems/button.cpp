/*
 * Builds a push button from the item's element, with its pictures, translated label and colours,
 * and passes later changes on to it.
 */
#include "core/booksystem/sceneitems/button.hpp"

#include "core/app.hpp"
#include "core/booksystem/sceneitems/simpletext.hpp"
#include "core/helpers.hpp"

namespace pimbella {

ButtonItem::ButtonItem(const ItemSetup& setup) : SceneItemAbstract("button", setup) {
    // Its pictures come from the layer's folder, whatever the item's own is.
    const auto picture = [&](const char* name) -> std::optional<FileRef> {
        const XmlNode element = pItemXML.child(name);
        // A missing element gives no picture at all, not a path that ends at the folder.
        return element ? std::optional(FileRef{setup.resourcesPath + element.value(), pBasePath}) : std::nullopt;
    };
    // Without a label element the reads below fall back to their defaults: empty text, size 12 and
    // white in both states.
    const XmlNode label = pItemXML.child("btnlabel");
    pMainObj = root.add<PushButton>(PushButtonOptions{
        .size = sizeOf(pItemXML).value_or(Size{}),
        .image = picture("btnimage"),
        .pressedImage = picture("btnimageover"),
        .label = {.text = setup.app._.getTranslationFromXML(label).value_or(""),
                  .font = label.text("font"),
                  .fontSize = label.number("fontsize", 12),
                  .align = alignmentNamed(label.text("align"))},
        .labelColor = hex2rgb(label.text("color", "#ffffff")),
        .pressedLabelColor = hex2rgb(label.text("colorover", "#ffffff")),
    });
}

// Does nothing while the handle is empty, as does setLabel.
void ButtonItem::setEnabled(bool enabled) const {
    if (pMainObj) pMainObj->setEnabled(enabled);
}

void ButtonItem::setLabel(std::string text) const {
    if (pMainObj) pMainObj->setLabel(std::move(text));
}

} // namespace pimbella
