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
    /// One category on screen. Its column is filled when it is first selected, so that the room opens quickly.
    struct Shelf {
        const Category& category;
        std::vector<const Garment*> garments; ///< Those that pass the filter.
        Group& icon;
        Image& normalLook;
        Image* selectedLook = nullptr;
        Handle<Group> column;
    };

    void destroyMenu();
    void addShelf(Group& icon, const Category& category, const std::string& filter);
    Group& createCategory(const Shelf& shelf);
    void selectCategory(std::size_t index);

    SceneLayer& room;
    const Catalogue catalogue;
    OnChoose onChoose;
    std::vector<TextureRef> iconPictures; ///< Held across changes of filter.
    Handle<Group> iconColumn;
    std::vector<Shelf> shelves;
};

} // namespace pimbella::dressup
