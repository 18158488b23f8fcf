#pragma once

#include "specialgames/happycooking/food/foodobject.hpp"

namespace pimbella::cooking {

using Foods = std::vector<FoodObject*>;

/// The food model, one for the whole run: it builds food, keeps the collection of all that is in play, cooks, seasons
/// and judges it, and sweeps away what has left the screen. The food itself belongs to the group that shows it.
class ObjectHelper {
public:
    static constexpr float kKitchenGravity = 20;

    explicit ObjectHelper(App& app);

    // New food is not yet in the collection.
    /// As the catalogue describes it. Null, and logged, when it has no picture.
    FoodObject* createObject(Group& parent, const CatalogueItem& item) const;
    /// A copy, in the same place and group, that shares the creator's record if that has one.
    FoodObject& createObject(Group& parent, const FoodObject& creator) const;
    /// As a copy, but of only the part within `piece`, which is in the creator's coordinates.
    FoodObject& createObject(Group& parent, const FoodObject& creator, const Outline& piece) const;

    void addObjectToCollection(FoodObject& food) { collection.emplace_back(food); }
    Foods getObjects() const;                     ///< Oldest first.
    Foods getObjectsByGroup(GroupId group) const; ///< Newest first.
    std::vector<GroupId> getGroups() const;       ///< Oldest first.

    void modifyProperty(FoodObject& food, Property property, double amount) const;
    /// One shake of a bottle over these foods.
    void season(const Foods& foods, Property condiment) const;
    TasteId getObjectTaste(const FoodObject& food) const;

    /// Lays a cooking texture over the food, unseen until its doneness rises.
    void createCompositeFill(FoodObject& food, const FileRef& overlay, Composite effect = Composite::Darken) const;
    /// Bakes the food's present look into a picture of its own.
    void createNewTexture(FoodObject& food);

    /// Leaves the food where it is, without listeners, body, effect or tweens.
    void freezeObject(FoodObject& food) const;
    void freezeAllObjects() const;
    void destroyObject(FoodObject& food) const;

    /// How strongly the current scene wants food pulled down. The kitchen's tilt handling applies it.
    void setGravity(float magnitude) { gravity = magnitude; }
    float getGravity() const { return gravity; }

    /// Forgets all food, for the next visit.
    void destroy();

private:
    void sweep();

    Engine& engine;
    Scope scope;
    std::vector<Handle<FoodObject>> collection;
    float gravity = kKitchenGravity;
    int gTextureId = 0;
};

/// Those of the foods that are still there.
Foods living(const std::vector<Handle<FoodObject>>& foods);

} // namespace pimbella::cooking
