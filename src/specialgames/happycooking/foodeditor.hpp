#pragma once

#include "core/appscene.hpp"
#include "core/libs/factories/slider.hpp"
#include "core/libs/factories/togglebutton.hpp"
#include "specialgames/happycooking/food/catalogue.hpp"

namespace pimbella::cooking {

/// A tool for content makers, which no screen leads to: it steps through the foods, lets their limits be tuned, and
/// writes the whole catalogue into the documents directory at every step.
class FoodEditor : public SoleScene {
public:
    FoodEditor(App& app, const SceneSetup& setup);

private:
    /// A child of the catalogue's root, with the attributes as they have been edited.
    struct Element {
        XmlNode node;
        std::vector<XmlAttribute> attributes;

        std::optional<float> number(std::string_view attribute) const;
        /// Only an attribute that is there already.
        void replace(std::string_view attribute, int value);
    };

    void didShow() override;

    void addStepButton(Vec2 at, int direction);
    void showFood();
    void step(int direction);
    std::string toXml() const;

    const XmlNode root;
    std::vector<Element> elements;
    std::vector<Element*> items;
    int index = 0;
    std::vector<Slider*> sliders;
    std::vector<ToggleButton*> toggles;
    Group& display;
};

} // namespace pimbella::cooking
