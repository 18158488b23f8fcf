#pragma once

#include "engine/skeleton/skeleton.hpp"
#include "specialgames/happycooking/food/taste.hpp"

namespace pimbella::cooking {

/// Pimbella at the table. She chews or drinks, thinks for a moment, and then shows what she made of it.
class Character : public Group {
public:
    /// Crumbs fall in `crumbLayer`, which is in content coordinates.
    Character(Engine& engine, Vec2 at, Group& crumbLayer);

    /// In the coordinates of her parent.
    Vec2 mouth() const;
    bool idle() const;

    void eat(Color crumbs, TasteId taste);
    void drink(TasteId taste);
    /// Plays a reaction, with her voice.
    void setCharacterAnimation(TasteId reaction);

private:
    void onEvent(const SkeletonEvent& event);
    void play(const char* animation) const;

    Group& crumbLayer;
    Skeleton* figure;
    TasteId pReaction = TasteId::GoodTaste;
    Color pEatingColor;
};

} // namespace pimbella::cooking
