/*
 * Slides a menu panel in and out at the left edge of the screen, and its pages in and out from
 * behind the panel, by tweening their x. Subclasses build the pages with addPage, which keeps them
 * in the order they were added, and selectGroup finds a page by its index in that order. The open
 * flag steers it all: toggleMenu flips it and draws every page back on closing, and selectGroup
 * does nothing while it is false. Each new movement first cancels the tweens already on its
 * object.
 */
#include "specialgames/animalreserve/slidingmenu.hpp"

#include "core/app.hpp"
#include "core/libs/pressable.hpp"
#include "specialgames/animalreserve/animalreservehelper.hpp"
#include "specialgames/animalreserve/folders.hpp"

namespace pimbella::reserve {

namespace {
constexpr Millis kSlideTime = 300ms;
constexpr Millis kPageTime = 200ms;
constexpr float kListEndMargin = 50;
} // namespace

SlidingMenu::SlidingMenu(Engine& engine, App& app, const Layout& layout, std::function<void()> onToggle)
    : Group(engine), sounds(app.gSoundManager), leftEdge(app.gWideScreenCorrection), layout(layout),
      pTogglePauseCallback(std::move(onToggle)) {
    // The closed position, which toggleMenu also slides back to. With the edge at -40 and a panel
    // 200 wide, x is -240 when closed and -40 when open.
    x = leftEdge - layout.panel.width();
    addBackground(*this, "menu/menubg.png", layout.panel);
}

void SlidingMenu::addBackground(Group& parent, std::string_view file, const Box& area) {
    parent.addImage(inImages(file), area.size(), area.centre()).swallowInput();
}

Group& SlidingMenu::addList(Group& parent, const Box& area) {
    auto& list = parent.add<ScrollView>(ScrollViewOptions{.size = area.size(), .padding = {.bottom = kListEndMargin}});
    list.moveTo(area.centre());
    return list.content();
}

void SlidingMenu::addEntryIcon(Group& parent, const Catalogue::Entry& entry) {
    if (entry.icon) {
        parent.addImage(inImages(*entry.icon), entry.itemData.size());
    } else {
        newSkeletonOf(parent, entry.itemData);
    }
}

// Both looks of the icon lie in the same group, and selecting the page only swaps which one is
// visible. A Page holds references, so its icon and submenu must stay in place as long as the menu
// can use them.
SlidingMenu::Page SlidingMenu::addPage(const Catalogue::Page& page, Group& iconParent, Vec2 iconAt) {
    Group& icon = iconParent.addGroup(iconAt);
    icon.addHitArea(layout.iconHitArea);
    Image& unselected = icon.addImage(inImages(page.icon.file), page.icon.size);
    Image& selected = icon.addImage(inImages(page.iconselected.file), page.iconselected.size);
    selected.visible = false;

    // While it lies behind the panel, a page is not drawn at all.
    Group& submenu = addGroup();
    submenu.toBack().visible = false;
    addBackground(submenu, "menu/submenubg.png", layout.page);
    return pages.emplace_back(icon, unselected, selected, submenu, addList(submenu, layout.list));
}

void SlidingMenu::makeToggle(DisplayObject& button, std::function<void()> onSwitched) {
    button.swallowTaps();
    // The menu switches first, so both callbacks already see the new value of isEditing. Either
    // callback may be empty.
    makePressable(button, sounds, {.springTime = kSpringTime, .action = [this, onSwitched = std::move(onSwitched)] {
                                       toggleMenu();
                                       if (onSwitched) onSwitched();
                                       if (pTogglePauseCallback) pTogglePauseCallback();
                                   }});
}

void SlidingMenu::toggleMenu() {
    open = !open;
    // Closing also deselects the page, so the menu opens again with none chosen.
    if (!open) hideAllSubmenus();
    cancelTweens().tween({.x = open ? leftEdge : leftEdge - layout.panel.width(), .time = kSlideTime, .ease = outQuad});
}

void SlidingMenu::selectGroup(std::size_t index) {
    if (!open) return; // A tap on the panel as it slides away.
    // This starts a closing tween on the chosen page too. It has to be cancelled below, or its
    // onComplete would hide the page that is just coming out.
    hideAllSubmenus();
    const Page& page = pages[index];
    page.selected.visible = true;
    page.unselected.visible = false;
    // The delay gives the previous page its 200 ms to slide back, so the new one is fully out 400
    // ms after the tap. It becomes visible only when its own slide starts.
    page.submenu.cancelTweens().tween({.x = layout.openPageX,
                                       .time = kPageTime,
                                       .delay = kPageTime,
                                       .ease = outQuad,
                                       .onStart = [&submenu = page.submenu] { submenu.visible = true; }});
}

void SlidingMenu::hideAllSubmenus() {
    for (const Page& page : pages) {
        page.selected.visible = false;
        page.unselected.visible = true;
        // Zero is the resting place behind the panel, as x is relative to the menu. The page stays
        // visible until it gets there, so that its way back can be seen.
        page.submenu.cancelTweens().tween(
            {.x = 0, .time = kPageTime, .ease = inQuad, .onComplete = [&submenu = page.submenu] {
                 submenu.visible = false;
             }});
    }
}

} // namespace pimbella::reserve
