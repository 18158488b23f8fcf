#pragma once

#include "specialgames/dressupgame/face.hpp"
#include "specialgames/dressupgame/outfit.hpp"

namespace pimbella::dressup {

/// Pimbella as she stands in the room: she wears what she is given, and answers new clothes and taps with a smile
/// and a sound of delight.
class Model {
public:
    /// Builds the `model` element into `parent`. Her blinking and her pending smiles end with `timers`.
    Model(App& app, Group& parent, const XmlNode& element, Scope& timers);

    void wear(const std::string& category, const Garment& garment);

    /// Takes every piece of clothing off.
    void resetModel() { outfit.clear(); }

    /// The middle of her and her clothes, on screen.
    Vec2 centre() const { return layer.contentBounds().centre(); }

private:
    void chooseItem(const SlotChange& change);
    void admireClothes();
    void answerTap();

    App& app;
    Scope& timers;
    SceneLayer& layer;
    Face face;
    Outfit outfit;
    std::vector<std::string> pSounds;
    SoundRef magicSound;
};

} // namespace pimbella::dressup
