#pragma once

#include "core/booksystem/scenelayer.hpp"
#include "specialgames/dressupgame/catalogue.hpp"

namespace pimbella::dressup {

/// What the closet offers: a column of category icons and, beside it, the selected category's clothes.
class ClosetMenu {
public:
    using OnChoose = std::function<void(const Category&, const Garment&)>;

    /// It shows nothing until `buildMenu`.
    ClosetMenu(SceneLayer& room, Catalogue clothes, OnChoose onChoose);

    /// Lists the clothes of one country, or of all, and selects the first category that has any.
    void buildMenu(const std::string& filter);

private:
    /// One category on screen.
    struct Shelf {
        Group& icon;
        Image& normalLook;
        Image* selectedLook;
        Group& column;
        bool stocked;
    };

    void destroyMenu();
    void createCategory(Group& icon, const Category& category, const std::string& filter);
    void selectCategory(std::size_t index);

    SceneLayer& room;
    const Catalogue catalogue;
    OnChoose onChoose;
    std::vector<TextureRef> pictures; ///< Held, so that a change of filter decodes nothing.
    Handle<Group> iconColumn;
    std::vector<Shelf> shelves;
};

} // namespace pimbella::dressup
