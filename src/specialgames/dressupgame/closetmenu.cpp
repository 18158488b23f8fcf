#include "specialgames/dressupgame/closetmenu.hpp"

#include "core/libs/pressable.hpp"
#include "engine/widgets/scrollview.hpp"

namespace pimbella::dressup {

namespace {

constexpr Padding kColumnPadding{.bottom = 50};
constexpr Size kIconTarget{200, 100};
constexpr float kIconPopScale = 0.5F;
constexpr Millis kIconPopTime = 700ms;

std::vector<FileRef> picturesOf(const Catalogue& catalogue) {
    std::vector<FileRef> files;
    for (const Category& category : catalogue.categories) {
        files.emplace_back(category.icon.file);
        if (category.selectedIcon) files.emplace_back(category.selectedIcon->file);
        for (const Garment& garment : category.garments) files.emplace_back(garment.thumbnail.file);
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

ClosetMenu::ClosetMenu(SceneLayer& room, Catalogue clothes, OnChoose onChoose)
    : room(room), catalogue(std::move(clothes)), onChoose(std::move(onChoose)),
      pictures(room.engine().textures.prefetch(picturesOf(catalogue))) {}

void ClosetMenu::buildMenu(const std::string& filter) {
    destroyMenu();
    ScrollView& icons = addColumn(room, catalogue.categoryColumn);
    icons.setLocked(true);
    iconColumn = icons;

    Vec2 at{icons.width() / 2, catalogue.iconOffset};
    for (const Category& category : catalogue.categories) {
        createCategory(icons.content().addGroup(at), category, filter);
        at.y += catalogue.iconGap;
    }
    icons.toFront();
    if (DisplayObject* front = room.object("menufront")) front->toFront();

    if (shelves.empty()) return;
    const auto stocked = std::ranges::find_if(shelves, &Shelf::stocked);
    selectCategory(stocked == shelves.end() ? 0 : stocked - shelves.begin());
}

void ClosetMenu::destroyMenu() {
    iconColumn.remove();
    for (const Shelf& shelf : shelves) shelf.column.remove();
    shelves.clear();
}

void ClosetMenu::createCategory(Group& icon, const Category& category, const std::string& filter) {
    ScrollView& column = addColumn(room, catalogue.objectsColumn);
    Vec2 top{column.width() / 2, category.offset};
    for (const Garment& garment : category.garments) {
        if (!garment.isListedUnder(filter)) continue;
        Image& thumbnail = addPicture(column.content(), garment.thumbnail, top);
        thumbnail.anchor = kTopCentre;
        thumbnail.whenTapped([this, &category, &garment] { onChoose(category, garment); });
        top.y += garment.thumbnail.size.height + category.gap;
    }

    icon.addHitArea(kIconTarget);
    icon.whenTapped([this, index = shelves.size()] { selectCategory(index); });
    shelves.push_back({.icon = icon,
                       .normalLook = addPicture(icon, category.icon),
                       .selectedLook = category.selectedIcon ? &addPicture(icon, *category.selectedIcon) : nullptr,
                       .column = column,
                       .stocked = column.content().childCount() > 0});
}

void ClosetMenu::selectCategory(std::size_t index) {
    const Shelf& chosen = shelves[index];
    for (const Shelf& shelf : shelves) {
        const bool selected = &shelf == &chosen;
        shelf.column.visible = selected;
        if (shelf.selectedLook == nullptr) continue;
        shelf.selectedLook->visible = selected;
        shelf.normalLook.visible = !selected;
    }
    springBack(chosen.icon.cancelTweens().setScale(kIconPopScale), kIconPopTime);
}

} // namespace pimbella::dressup
