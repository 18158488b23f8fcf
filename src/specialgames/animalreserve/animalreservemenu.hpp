#pragma once

#include "specialgames/animalreserve/slidingmenu.hpp"

namespace pimbella::reserve {

/// The editor's menu. The entry that the child chooses here is what the next tap on a tile puts there. Each page
/// remembers its own choice; the one of the page opened last counts.
class AnimalReserveMenu : public SlidingMenu {
public:
    AnimalReserveMenu(Engine& engine, App& app, const Catalogue& catalogue, std::function<void()> onToggle);

    /// Null when nothing is chosen.
    const ItemData* getSelectedItem() const;

    /// Removes the hand that points at the play/pause button.
    void destroyInstructions() { hint.remove(); }

private:
    struct Choice {
        ItemData itemData;
        Handle<Image> frame;
    };

    void addEntry(Group& list, const Catalogue::Entry& entry, Vec2 at, std::size_t page);
    void addPlayButton();
    void onTouchIcon(Group& icon, std::size_t page);
    void selectItem(std::size_t page, const Choice& choice);

    std::vector<std::optional<Choice>> choices; ///< By page.
    std::optional<std::size_t> currentPage;
    Handle<Group> hint;
};

} // namespace pimbella::reserve
