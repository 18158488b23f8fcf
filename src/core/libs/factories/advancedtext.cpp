/*
 * Builds a text from stacked parts: the shadow at the back, the outline's copies above it, and the
 * letters on top. The letters' own options are the source for the other parts, so that they match
 * in font and layout. A change of wording updates a text shadow in place but builds the outline
 * anew.
 */
#include "core/libs/factories/advancedtext.hpp"

namespace pimbella {

AdvancedText::AdvancedText(Engine& engine, const TextOptions& options, std::optional<TextStroke> stroke,
                           std::optional<TextShadow> shadow)
    : Group(engine), main(addText(options)), stroke(stroke) {
    anchorChildren = true;
    // The shadow is made before the lasting outline, which then lands above it.
    if (shadow) addShadow(*shadow).moveTo(Vec2::polar(shadow->distance, shadow->angle)).toBack();
    renewOutline();
}

DisplayObject& AdvancedText::addShadow(const TextShadow& shadow) {
    // Without a stroke there is no outline to take a shadow from, so the letters cast it.
    if (!shadow.fromStroke || !stroke) {
        shadowText = addText(main.options(), {}, shadow.color);
        return *shadowText;
    }
    // One picture of the opaque outline, so that its overlapping copies do not darken each other.
    Group& copies = addTextOutline(*this, main.options(), {stroke->width, shadow.color.withAlpha(1)});
    const Box bounds = copies.localBounds();
    auto& picture = add<Image>(engine().screen.snapshot(copies, bounds), bounds.size());
    picture.alpha = shadow.color.a;
    // The copies served only as the source of the snapshot.
    copies.remove();
    return picture;
}

void AdvancedText::renewOutline() {
    if (!stroke) return;
    outline.remove();
    outline = addTextOutline(*this, main.options(), *stroke);
    // The new outline was added last and would cover the letters.
    main.toFront();
}

void AdvancedText::changeText(const std::string& text) {
    main.setText(text);
    if (shadowText) shadowText->setText(text);
    renewOutline();
}

AdvancedText& newAdvancedText(Group& parent, const TextOptions& options, Vec2 at, std::optional<TextStroke> stroke,
                              std::optional<TextShadow> shadow) {
    auto& text = parent.add<AdvancedText>(options, stroke, shadow);
    text.moveTo(at);
    return text;
}

Group& addTextOutline(Group& parent, const TextOptions& options, TextStroke stroke) {
    constexpr Vec2 kDirections[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    Group& outline = parent.addAnchoredGroup();
    outline.unordered = true;
    // These are the options of a text that exists: its font is settled, whatever it has come to say since.
    TextOptions copy = options;
    copy.forceOriginalFont = true;
    // A width of 2 puts copies 2 units away along each axis, and at (2, 2) and its mirror images
    // for the corners.
    for (const Vec2 direction : kDirections) outline.addText(copy, direction * stroke.width, stroke.strokeColor);
    return outline;
}

} // namespace pimbella
