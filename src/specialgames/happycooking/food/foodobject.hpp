#pragma once

#include "engine/display/shapes.hpp"
#include "engine/particles/emitter.hpp"
#include "specialgames/happycooking/food/catalogue.hpp"
#include "specialgames/happycooking/food/slicing.hpp"

namespace pimbella::cooking {

/// The second on the wall clock in which a food left the fridge. Foods that share it go to a station together.
using GroupId = std::int64_t;

/// The picture that a food is cut out of.
struct FoodPicture {
    FileRef file;
    Size size;
    Vec2 offset; ///< The point of it that lies at the food's centre, in fractions from its own.
};

/// A piece of food: a polygon cut out of a picture, with all that has been done to it. What a station notes about it
/// during a visit is the station's own and is not kept here.
class FoodObject : public Polygon {
public:
    struct Placement {
        Vec2 position;
        float rotation = 0;
    };

    /// The outline is centred on its bounding box.
    FoodObject(Engine& engine, CatalogueItem item, Outline outline, FoodPicture picture);

    const CatalogueItem pXML;
    const Outline pPolygonVertices;
    GroupId pGroupId = 0;
    std::shared_ptr<CookingRecord> pCookingData; ///< Shared among the pieces of one food. None in the fridge.
    bool isSplit = false;

    bool pDragging = false;                ///< Spares it from the off-screen sweep.
    bool pModified = false;                ///< A station has taken it.
    std::optional<Placement> pOldPosition; ///< On the table, while it waits in a tray.
    Vec2 pMenuPosition;
    Handle<Emitter> pEmitter;
    Body body;

    const FoodPicture& picture() const { return shown; }
    /// Replaces the picture and any overlay on it.
    void setPicture(FoodPicture picture);

    /// The overlay's strength: how cooked the food looks, from 0 to 1.
    float& doneness() { return fill.strength; }

    void addBody(float density);
    /// Undoes the shrinking, fading and anchoring of wherever it comes from.
    void showPlainly();

private:
    FoodPicture shown;
};

} // namespace pimbella::cooking
