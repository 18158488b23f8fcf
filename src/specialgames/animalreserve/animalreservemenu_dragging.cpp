/*
 * Lets a child drag new items out of the menu's pages and pick a terrain for painting. A touch on
 * an entry creates a real item inside the menu, which takes over the finger and follows it; once
 * it is clear of the menu, the owner's callback is told. The terrain button opens and closes the
 * palette by tweening its scale, and choosing a swatch closes it again. The chosen terrain is
 * stored for the owner to read, and its tile is shown on the button.
 */
#include "specialgames/animalreserve/animalreservemenu_dragging.hpp"

#include "core/libs/pressable.hpp"
#include "specialgames/animalreserve/folders.hpp"

namespace pimbella::reserve {

namespace {

constexpr Size kHitArea{130, 100};
constexpr Box kPanel{0, 145, 156, 750};
constexpr Vec2 kFirstIcon{73, 205};
constexpr float kIconPitch = 98;

constexpr Box kPage{0, 155, 156, 740};
constexpr Box kEntryList{0, 163, 150, 733};
constexpr Vec2 kFirstEntry{75, 60};
constexpr float kEntryPitch = 102;
constexpr float kEntryWidth = 100;
constexpr float kClearOfMenu = 300;

constexpr Vec2 kTerrainButtonAt{70, 70};
constexpr Vec2 kToggleAt{210, 70};
constexpr Vec2 kPaletteAt{150, 50};
constexpr Box kPalette{0, 0, 559, 473};
constexpr Vec2 kFirstSwatch{170, 100};
constexpr int kSwatchesInARow = 3;
constexpr Millis kPaletteTime = 200ms;

} // namespace

DraggingMenu::DraggingMenu(Engine& engine, App& app, const Catalogue& catalogue, OnDragOut onDragOut,
                           std::function<void()> onToggle)
    : SlidingMenu(engine, app,
                  {.panel = kPanel, .page = kPage, .list = kEntryList, .openPageX = 150, .iconHitArea = kHitArea},
                  std::move(onToggle)),
      onDragOut(std::move(onDragOut)), palette(addGroup(kPaletteAt)) {
    Image& terrainButton = addImage(inImages("menu/terrainsbg.png"), {134, 134}, kTerrainButtonAt);
    terrainButton.swallowTouches();
    terrainButton.whenTapped([this] { toggleTerrainSelector(); });
    // Comes after the button's image, because it already chooses the first terrain and adds its
    // tile at the same place, where it has to lie on top.
    addPalette(catalogue.terrains);

    Vec2 iconAt = kFirstIcon;
    for (std::size_t index = 0; index < catalogue.pages.size(); ++index, iconAt.y += kIconPitch) {
        const Page page = addPage(catalogue.pages[index], *this, iconAt);
        makePressable(page.icon, sounds, {.springTime = kSpringTime, .action = [this, index] { selectGroup(index); }});
        for (Vec2 at = kFirstEntry; const Catalogue::Entry& entry : catalogue.pages[index].entries) {
            addEntry(page.list, entry, at);
            at.y += kEntryPitch;
        }
    }
    // The toggle is added after the height is taken, so it has no part in the centring.
    y = (engine.screen.height() - height()) / 2;
    makeToggle(addCircle(50, kToggleAt));
}

void DraggingMenu::addPalette(std::span<const Catalogue::Swatch> terrains) {
    palette.setScale(kTiny).visible = false;
    addBackground(palette, "menu/terrainsmenubg.png", kPalette);
    for (int place = 0; const Catalogue::Swatch& terrain : terrains) {
        // Place 4 in rows of three is row 1, column 1, which puts the swatch at (170 + 130, 100 +
        // 100) = (300, 200).
        const auto [row, column] = std::div(place++, kSwatchesInARow);
        Group& swatch = palette.addGroup(kFirstSwatch + Vec2{kHitArea.width * static_cast<float>(column),
                                                             kHitArea.height * static_cast<float>(row)});
        swatch.addHitArea(kHitArea);
        swatch.addImage(inTerrains(terrain.icon.value_or(terrain.id + ".png")), kTile);
        swatch.whenTapped([this, terrain] { selectTerrain(terrain); });
    }
    // With no terrains at all, selectedTerrain stays empty.
    if (!terrains.empty()) selectTerrain(terrains.front());
}

void DraggingMenu::addEntry(Group& list, const Catalogue::Entry& entry, Vec2 at) {
    Group& group = list.addGroup(at);
    group.addHitArea(kHitArea);
    addEntryIcon(group, entry);
    // Measured once the icon is in. A group 200 wide gets scale 0.5.
    group.setScale(kEntryWidth / group.width());
    group.onTouch([this, &group, item = entry.itemData](const Touch& touch) {
        // Only the start of a touch creates an item, so a finger that slides in from elsewhere
        // does nothing here.
        if (touch.began()) createMenuItem(group, item, touch);
        return touch.began();
    });
}

void DraggingMenu::toggleTerrainSelector() {
    paletteOpen = !paletteOpen;
    // Visible in both directions, so that closing can be seen too; the palette is hidden only once
    // it has shrunk. A press during the tween starts the way back from the size reached.
    palette.cancelTweens().visible = true;
    palette.tween({.scale = paletteOpen ? 1 : kTiny,
                   .time = kPaletteTime,
                   .ease = paletteOpen ? outQuad : inQuad,
                   .onComplete = [this] { palette.visible = paletteOpen; }});
}

void DraggingMenu::selectTerrain(const Catalogue::Swatch& terrain) {
    buttonTile.remove();
    buttonTile = addImage(inTerrains(terrain.icon.value_or(terrain.file)), kTile, kTerrainButtonAt);
    // The check matters for the first choice in the constructor: the palette is closed then, and
    // toggling would open it.
    if (paletteOpen) toggleTerrainSelector();
    selectedTerrain = terrain;
}

void DraggingMenu::createMenuItem(const Group& source, const ItemData& entry, const Touch& touch) {
    PlacedItem& item = createItemFromTable(newItem(entry), *this);
    // The entry sits in groups with positions of their own, so its place is carried over through
    // content coordinates. The item then takes the focus from the entry that was touched.
    item.moveTo(contentToLocal(source.contentPosition())).setScale(source.xScale).takeFocus(touch);
    // The grip is the finger's offset from the item, taken after the move above. It is subtracted
    // on later moves, so that the item does not jump to the finger.
    item.onTouch([this, &item, grip = contentToLocal(touch.position) - item.position()](const Touch& next) {
        if (item.hasFocus(next)) onDragStillInMenu(item, grip, next);
        return true;
    });
}

void DraggingMenu::onDragStillInMenu(PlacedItem& item, Vec2 grip, const Touch& touch) {
    // An item let go before it left the menu was never on the board, so it just disappears.
    if (touch.released()) return item.remove();
    item.moveTo(contentToLocal(touch.position) - grip);
    // The item's left side decides, not its middle: with the menu's edge at 0, it has to be beyond
    // 300.
    if (item.contentBounds().xMin > leftEdge + kClearOfMenu) onDragOut(item, item.contentPosition(), touch);
}

} // namespace pimbella::reserve
