/*
 * Creates items from layout elements, places them, and reads transitions and times. Type, blend
 * and easing names are looked up in constant tables through lookUp, which returns a fallback for
 * an unknown name. createItem may return null, and placeItem needs an item with a root object, so
 * the caller checks between the two.
 */
#include "core/booksystem/itembuilder.hpp"

#include "core/app.hpp"
#include "core/booksystem/sceneitems/button.hpp"
#include "core/booksystem/sceneitems/elasticbutton.hpp"
#include "core/booksystem/sceneitems/emitter.hpp"
#include "core/booksystem/sceneitems/group.hpp"
#include "core/booksystem/sceneitems/image.hpp"
#include "core/booksystem/sceneitems/simpletext.hpp"
#include "core/booksystem/sceneitems/spineobject.hpp"

namespace pimbella {

namespace {

template <class T>
using Named = std::pair<std::string_view, T>;

// Compares names exactly, case included, and returns the first row that matches.
template <class T, std::size_t N>
T lookUp(const Named<T> (&table)[N], std::string_view name, T fallback) {
    const auto* row = std::ranges::find(table, name, &Named<T>::first);
    return row == std::end(table) ? fallback : row->second;
}

using Maker = std::unique_ptr<SceneItem> (*)(const ItemSetup&);

// One function per item class, all with the same signature, so that the table can hold their
// pointers.
template <class T>
std::unique_ptr<SceneItem> make(const ItemSetup& setup) {
    return std::make_unique<T>(setup);
}

// Games are registered by the app under their module name. An unknown module gives null, just like
// an unknown item type.
std::unique_ptr<SceneItem> makeGame(const ItemSetup& setup) {
    const auto game = setup.app.gameModules.find(setup.element.text("gamemodule"));
    return game == setup.app.gameModules.end() ? nullptr : game->second(setup);
}

// A new item type needs a row here, or createItem returns null for it.
constexpr Named<Maker> kTypes[] = {
    {"image", make<ImageItem>},
    {"group", make<GroupItem>},
    {"elasticbutton", make<ElasticButtonItem>},
    {"simpletext", make<SimpleText>},
    {"emitter", make<EmitterItem>},
    {"spineobject", make<SpineObjectItem>},
    {"button", make<ButtonItem>},
    {"game", makeGame},
};

constexpr Named<Blend> kBlends[] = {{"add", Blend::Add}, {"multiply", Blend::Multiply}, {"screen", Blend::Screen}};

// The names without a curve, such as "easeIn", stand for the quadratic easings.
constexpr Named<Easing> kEasings[] = {
    {"easeIn", inQuad},
    {"easeOut", outQuad},
    {"easeInOut", inOutQuad},
    {"easeOutIn", outInQuad},
    {"easeInBack", inBack},
    {"easeOutBack", outBack},
    {"easeInOutBack", inOutBack},
    {"easeOutInBack", outInBack},
    {"easeInElastic", inElastic},
    {"easeOutElastic", outElastic},
    {"easeInOutElastic", inOutElastic},
    {"easeOutInElastic", outInElastic},
    {"easeInBounce", inBounce},
    {"easeOutBounce", outBounce},
    {"easeInOutBounce", inOutBounce},
    {"easeOutInBounce", outInBounce},
};

} // namespace

std::unique_ptr<SceneItem> createItem(const ItemSetup& setup) {
    // The type is spelled out because nullptr alone does not match Maker when the template's type
    // is deduced.
    const auto maker = lookUp<Maker>(kTypes, setup.element.text("type"), nullptr);
    return maker != nullptr ? maker(setup) : nullptr;
}

// Dereferences the root object without a check. The order matters: left and top are set first, and
// the distances from the edges then overrule them, each on its own axis.
void placeItem(const SceneItem& item, const Box& edges) {
    const XmlNode& element = item.pItemXML;
    DisplayObject& object = *item.pDisplayGroup;
    const Vec2 screenCentre = object.engine().screen.centre();

    // Without left and top the item lands at minus the screen's centre: with a centre of (960,
    // 540) that is (-960, -540), the top left corner for a parent whose origin is the middle of
    // the screen.
    object.moveTo({element.number("left", -screenCentre.x), element.number("top", -screenCentre.y)});
    if (const auto distance = element.number("fromdevicetop")) object.y = edges.yMin + *distance;
    // The later line wins when both edges of an axis are given, so bottom beats top and right
    // beats left. With yMax at 540 and a distance of 40, y becomes 500.
    if (const auto distance = element.number("fromdevicebottom")) object.y = edges.yMax - *distance;
    if (const auto distance = element.number("fromdeviceleft")) object.x = edges.xMin + *distance;
    if (const auto distance = element.number("fromdeviceright")) object.x = edges.xMax - *distance;

    object.name = item.pId.value_or("");
    // An absent attribute means visible; one that is present shows the item only when it is the
    // number 1.
    object.visible = !element.attribute("visible") || element.number("visible") == 1;
    object.anchor = {element.number("anchorx", 0.5F), element.number("anchory", 0.5F)};
    object.alpha = element.number("alpha", 1);
    object.rotation = element.number("rotation", 0);
    object.setScale(element.number("xscale", 1), element.number("yscale", 1));
    object.blend = lookUp(kBlends, element.text("blend"), Blend::Normal);
}

// An absent position, scale, rotation or alpha stays empty and does not turn into 0. A missing
// time or easing takes the tween's usual one, but a missing delay is 0.
TransitionPreset createTransition(const XmlNode& element) {
    return {.x = element.number("x"),
            .y = element.number("y"),
            .xScale = element.number("xscale"),
            .yScale = element.number("yscale"),
            .rotation = element.number("rotation"),
            .alpha = element.number("alpha"),
            .time = millisOf(element.number("time")).value_or(Tween{}.time),
            .delay = millisOf(element.number("delay")).value_or(0ms),
            .ease = lookUp(kEasings, element.text("transition"), Tween{}.ease)};
}

std::optional<Millis> millisOf(std::optional<float> number) {
    constexpr float kLongest = 1e12F; // decades, and still far from what the clock can count
    // Clamped before rounding, because llround has no defined result for a value out of range. So
    // 12.6 gives 13 ms and -5 gives 0.
    return number ? std::optional(Millis(std::llround(std::clamp(*number, 0.0F, kLongest)))) : std::nullopt;
}

} // namespace pimbella
