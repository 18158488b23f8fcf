/*
 * Steps through the foods and tunes their limits on a copy of the attributes, which is kept beside
 * each node of the catalogue. The constructor makes the copies and the controls, `showFood` sets
 * the controls from the current copy, and `step` reads them back, writes the whole catalogue and
 * moves on. What is set on the controls therefore reaches the copy only with a step. Controls and
 * their tables are matched by index, so both must keep the same order.
 */
#include "specialgames/happycooking/foodeditor.hpp"

#include "core/libs/factories/elasticbutton.hpp"
#include "engine/base/numbers.hpp"
#include "engine/display/text.hpp"
#include "specialgames/happycooking/assets.hpp"
#include "specialgames/happycooking/objecthelper.hpp"

namespace pimbella::cooking {

namespace {

struct Control {
    const char* attribute;
    const char* label;
    Vec2 at;
    // Only what the slider shows for a missing attribute. It is not saved, since `replace` adds no
    // attributes.
    float whenAbsent = 100;
};

constexpr Control kSliders[] = {
    {"mincookingtime", "Minimum Cooking Time", {390, 350}, 0},
    {"maxcookingtime", "Maximum Cooking Time", {390, 450}},
    {"maxpepper", "Max Pepper", {870, 100}},
    {"maxsalt", "Max Salt", {870, 200}},
    {"maxmayo", "Max Mayonaise", {870, 350}},
    {"maxketchup", "Max Ketchup", {870, 450}},
    {"maxmustard", "Max Mustard", {870, 550}},
};
constexpr Control kToggles[] = {{"canSplash", "Can Splash?", {520, 575}}, {"drinkable", "Drinkable?", {520, 650}}};

constexpr float kFontSize = 20;
constexpr float kToggleLabelX = 220;
constexpr Vec2 kFoodAt{320, 150};
constexpr Vec2 kSwatchAt{510, 150};

std::string openingTag(const std::string& name, const std::vector<XmlAttribute>& attributes) {
    std::string tag = "<" + name;
    for (const XmlAttribute& attribute : attributes) {
        tag += fmt::format(" {}=\"{}\"", attribute.name, escapeXml(attribute.value));
    }
    return tag + ">";
}

} // namespace

std::optional<float> FoodEditor::Element::number(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
    return found == attributes.end() ? std::nullopt : parseNumber(found->value);
}

void FoodEditor::Element::replace(std::string_view attribute, int value) {
    const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
    if (found != attributes.end()) found->value = std::to_string(value);
}

FoodEditor::FoodEditor(App& app, const SceneSetup& setup)
    : SoleScene(app, setup), root(loadCatalogue(engine.files)), display(view.addGroup()) {
    for (const XmlNode& node : root.children()) elements.push_back({node, node.attributes()});
    // A second loop, because `items` points into `elements`: while that vector still grows, it may
    // move its contents and leave the pointers dangling.
    for (Element& element : elements) {
        if (element.node.name() == "item") items.push_back(&element);
    }

    for (const Control& slider : kSliders) {
        sliders.push_back(&newSlider(view, slider.at, {.width = 300, .text = slider.label, .fontSize = kFontSize}));
    }
    for (const Control& toggle : kToggles) {
        view.addText({.text = toggle.label, .fontSize = kFontSize}, {kToggleLabelX, toggle.at.y}).anchor = kMiddleLeft;
        toggles.push_back(&newToggleButton(view, imagePath("togglebuttonon.png"), imagePath("togglebuttonoff.png"),
                                           {90, 48}, toggle.at));
    }
    addStepButton({100, engine.screen.height() - 50}, -1);
    addStepButton({engine.screen.width() - 100, engine.screen.height() - 50}, 1);
    showBackButton(false);
}

void FoodEditor::addStepButton(Vec2 at, int direction) {
    // The picture points backwards. A group mirrors it, since the button sets its own scale.
    Group& holder = view.addGroup(at);
    // The step back gets a scale of 1 and keeps the picture as drawn. The step forward gets -1,
    // which mirrors it.
    holder.xScale = static_cast<float>(-direction);
    newElasticButton(holder, kBackButtonPicture, {145.6F, 66.4F}, {}, [this, direction] { step(direction); });
}

void FoodEditor::didShow() {
    if (!items.empty()) showFood();
}

void FoodEditor::showFood() {
    const Element& element = *items[index];
    // The picture and the swatch come from the node as it was loaded. The controls further down
    // show the edited copy instead, so earlier changes reappear when a food comes round again.
    const CatalogueItem item = readItem(element.node);
    display.removeChildren();
    display.addCircle(100, kFoodAt);
    if (FoodObject* food = app.runState<ObjectHelper>().createObject(display, item)) food->moveTo(kFoodAt);
    display.addRect({100, 200}, kSwatchAt, item.color.value_or(kClear));

    for (std::size_t i = 0; i < sliders.size(); ++i) {
        sliders[i]->setValue(element.number(kSliders[i].attribute).value_or(kSliders[i].whenAbsent));
    }
    for (std::size_t i = 0; i < toggles.size(); ++i) toggles[i]->setValue(element.number(kToggles[i].attribute) == 1);
}

void FoodEditor::step(int direction) {
    if (items.empty()) return;
    Element& element = *items[index];
    // The controls must be read before `index` moves on, or the values would land in the next
    // food.
    for (std::size_t i = 0; i < sliders.size(); ++i) element.replace(kSliders[i].attribute, sliders[i]->getValue());
    for (std::size_t i = 0; i < toggles.size(); ++i)
        element.replace(kToggles[i].attribute, toggles[i]->getValue() ? 1 : 0);
    // A failed write is logged and does not stop the step. The edits stay in `elements`, and the
    // next step writes them all again.
    if (!engine.files.write(inDocuments("food.xml"), toXml())) engine.log.write("[Food Editor] - Error: Not saved");

    const auto count = static_cast<int>(items.size());
    // Adding `count` keeps the remainder from going negative. With 5 foods, a step back from 0
    // gives (0 - 1 + 5) % 5 = 4, and a step forward from 4 gives 10 % 5 = 0.
    index = (index + direction + count) % count;
    showFood();
}

std::string FoodEditor::toXml() const {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + openingTag(root.name(), root.attributes()) + "\n";
    // Goes through `elements` and not `items`, so that children of the root with another name are
    // written back too, in their old order.
    for (const auto& [node, attributes] : elements) {
        text += fmt::format("\t{}{}</{}>\n", openingTag(node.name(), attributes), escapeXml(node.value()), node.name());
    }
    return text + "</" + root.name() + ">\n";
}

} // namespace pimbella::cooking
