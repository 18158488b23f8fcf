#pragma once

#include "specialgames/animalreserve/animalreservehelper.hpp"
#include "specialgames/animalreserve/slidingmenu.hpp"

namespace pimbella::reserve {

/// Another form of the editor's menu, which no screen uses at present: terrains are chosen from a palette, and items
/// are dragged out of their page.
class DraggingMenu : public SlidingMenu {
public:
    /// Called on every move of an item that is clear of the menu, until the callee takes over its touches.
    using OnDragOut = std::function<void(PlacedItem& item, Vec2 onScreen, const Touch& touch)>;

    DraggingMenu(Engine& engine, App& app, const Catalogue& catalogue, OnDragOut onDragOut,
                 std::function<void()> onToggle);

    const std::optional<Catalogue::Swatch>& getSelectedTerrain() const { return selectedTerrain; }

private:
    void addPalette(std::span<const Catalogue::Swatch> terrains);
    void addEntry(Group& list, const Catalogue::Entry& entry, Vec2 at);
    void toggleTerrainSelector();
    void selectTerrain(const Catalogue::Swatch& terrain);
    void createMenuItem(const Group& source, const ItemData& entry, const Touch& touch);
    void onDragStillInMenu(PlacedItem& item, Vec2 grip, const Touch& touch);

    OnDragOut onDragOut;
    Group& palette;
    bool paletteOpen = false;
    Handle<Image> buttonTile;
    std::optional<Catalogue::Swatch> selectedTerrain;
};

} // namespace pimbella::reserve
