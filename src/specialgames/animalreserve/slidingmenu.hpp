#pragma once

#include "core/soundmanager.hpp"
#include "engine/widgets/scrollview.hpp"
#include "specialgames/animalreserve/model/catalogue.hpp"

namespace pimbella::reserve {

/// What both forms of the editor's menu are: a panel that slides in from the left edge, with an icon for each page of
/// the catalogue, and pages that slide out from behind it. It starts closed.
class SlidingMenu : public Group {
public:
    /// The board is in edit mode while the menu is open.
    bool isEditing() const { return open; }

protected:
    struct Layout {
        Box panel;
        Box page;
        Box list; ///< The part of a page that scrolls.
        float openPageX = 0;
        Size iconHitArea;
    };

    struct Page {
        Group& icon;
        Image& unselected;
        Image& selected;
        Group& submenu;
        Group& list; ///< Its entries go in here.
    };

    static constexpr Millis kSpringTime = 700ms;

    SlidingMenu(Engine& engine, App& app, const Layout& layout, std::function<void()> onToggle);

    /// A picture that swallows all input.
    static void addBackground(Group& parent, std::string_view file, const Box& area);

    /// Gives the content of a new vertical scroll view.
    static Group& addList(Group& parent, const Box& area);

    /// Adds the picture that stands for an entry, or else its skeleton.
    static void addEntryIcon(Group& parent, const Catalogue::Entry& entry);

    Page addPage(const Catalogue::Page& page, Group& iconParent, Vec2 iconAt);

    /// Makes a button open and close the menu. `onSwitched` runs before the owner hears of it.
    void makeToggle(DisplayObject& button, std::function<void()> onSwitched = {});

    /// Closes the other pages and slides this one out.
    void selectGroup(std::size_t index);

    SoundManager& sounds;
    const float leftEdge; ///< Of what can be seen.

private:
    void toggleMenu();
    void hideAllSubmenus();

    Layout layout;
    std::function<void()> pTogglePauseCallback;
    std::vector<Page> pages;
    bool open = false;
};

} // namespace pimbella::reserve
