/*
 * Shows the closet as a column of category icons and one column of thumbnails for the selected
 * category. buildMenu throws away what is on screen and makes one shelf per category, holding the
 * garments that pass the filter; selectCategory then builds a shelf's column the first time it is
 * needed and afterwards only switches visibility. Shelves and tap handlers point into the
 * catalogue, which is const and stays unchanged for the life of the menu. A tap on a thumbnail
 * goes out through onChoose.
 */
#include "specialgames/dressupgame/closetmenu.hpp"

#include "core/libs/pressable.hpp"
#include "engine/widgets/scrollview.hpp"

namespace pimbella::dressup {

namespace {

constexpr Padding kColumnPadding{.bottom = 50};
constexpr Size kIconTarget{200, 100};
constexpr float kIconPopScale = 0.5F;
constexpr Millis kIconPopTime = 700ms;

std::vector<FileRef> iconsOf(const Catalogue& catalogue) {
    std::vector<FileRef> files;
    for (const Category& category : catalogue.categories) {
        files.emplace_back(category.icon.file);
        if (category.selectedIcon) files.emplace_back(category.selectedIcon->file);
    }
    return files;
}

ScrollView& addColumn(Group& parent, const Box& place) {
    auto& column = parent.add<ScrollView>(ScrollViewOptions{.size = place.size(), .padding = kColumnPadding});
    column.moveTo(place.centre());
    return column;
}

Image& addPicture(Group& parent, const Picture& picture, Vec2 at = {}) {
    return parent.addImage(picture.file, picture.size, at);
}

} // namespace

// The icons are listed from the member, since clothes has been moved from by then. This relies on
// catalogue being declared before iconPictures.
ClosetMenu::ClosetMenu(SceneLayer& room, Catalogue clothes, OnChoose onChoose)
    : room(room), catalogue(std::move(clothes)), onChoose(std::move(onChoose)),
      iconPictures(room.engine().textures.prefetch(iconsOf(catalogue))) {}

void ClosetMenu::buildMenu(const std::string& filter) {
    destroyMenu();
    ScrollView& icons = addColumn(room, catalogue.categoryColumn);
    icons.setLocked(true);
    iconColumn = icons;

    // Icons are placed by their centres: an offset of 60 and a gap of 110 put them at 60, 170 and
    // 280.
    Vec2 at{icons.width() / 2, catalogue.iconOffset};
    for (const Category& category : catalogue.categories) {
        addShelf(icons.content().addGroup(at), category, filter);
        at.y += catalogue.iconGap;
    }

    if (shelves.empty()) return;
    // If the filter leaves every shelf empty, the first one is selected all the same.
    const auto stocked = std::ranges::find_if(shelves, [](const Shelf& shelf) { return !shelf.garments.empty(); });
    selectCategory(stocked == shelves.end() ? 0 : stocked - shelves.begin());
}

void ClosetMenu::destroyMenu() {
    iconColumn.remove();
    // The handles to the columns live in the shelves, so the columns must go before the list is
    // cleared.
    for (const Shelf& shelf : shelves) shelf.column.remove();
    shelves.clear();
}

void ClosetMenu::addShelf(Group& icon, const Category& category, const std::string& filter) {
    icon.addHitArea(kIconTarget);
    // The size before the push is the index this shelf will get. An index stays right when the
    // vector grows and moves its shelves, where a pointer to the shelf would not.
    icon.whenTapped([this, index = shelves.size()] { selectCategory(index); });
    Shelf shelf{.category = category, .icon = icon, .normalLook = addPicture(icon, category.icon)};
    if (category.selectedIcon) shelf.selectedLook = &addPicture(icon, *category.selectedIcon);
    for (const Garment& garment : category.garments) {
        if (garment.isListedUnder(filter)) shelf.garments.push_back(&garment);
    }
    shelves.push_back(std::move(shelf));
}

Group& ClosetMenu::createCategory(const Shelf& shelf) {
    std::vector<FileRef> files;
    files.reserve(shelf.garments.size());
    for (const Garment* garment : shelf.garments) files.emplace_back(garment->thumbnail.file);
    // The thumbnails are requested together, and the references are held until the images below
    // have been made.
    const auto decoded = room.engine().textures.prefetch(files);

    const Category& category = shelf.category;
    ScrollView& column = addColumn(room, catalogue.objectsColumn);
    Vec2 top{column.width() / 2, category.offset};
    // The anchor is the top centre, so each step adds the full height and the gap: with offset 20,
    // gap 10 and heights of 100 and 80, the tops are at 20, 130 and 220.
    for (const Garment* garment : shelf.garments) {
        Image& thumbnail = addPicture(column.content(), garment->thumbnail, top);
        thumbnail.anchor = kTopCentre;
        thumbnail.whenTapped([this, &category, garment] { onChoose(category, *garment); });
        top.y += garment->thumbnail.size.height + category.gap;
    }
    // The new column was added to the room last and would cover these. The object "menufront" is
    // raised after the icons, so it ends up above both.
    iconColumn->toFront();
    if (DisplayObject* front = room.object("menufront")) front->toFront();
    return column;
}

void ClosetMenu::selectCategory(std::size_t index) {
    Shelf& chosen = shelves[index];
    if (!chosen.column) chosen.column = createCategory(chosen);
    for (const Shelf& shelf : shelves) {
        const bool selected = &shelf == &chosen;
        if (shelf.column) shelf.column->visible = selected;
        // A category with a single look keeps it visible whether selected or not.
        if (shelf.selectedLook == nullptr) continue;
        shelf.selectedLook->visible = selected;
        shelf.normalLook.visible = !selected;
    }
    // The icon jumps to half its size and springs back. Cancelling first keeps a quick second tap
    // from mixing two springs.
    springBack(chosen.icon.cancelTweens().setScale(kIconPopScale), kIconPopTime);
}

} // namespace pimbella::dressup
