/*
 * Fills the sliding menu with the catalogue's pages and keeps the entry chosen on each. A tap on
 * an icon opens its page and makes it current; a tap on an entry chooses it or takes the choice
 * back, which the alpha of its frame shows. getSelectedItem() reads the choice of the current page
 * alone. The list of choices gets its size once, in the constructor, and the page indexes held by
 * the tap handlers point into it.
 */
#include "specialgames/animalreserve/animalreservemenu.hpp"

#include "core/libs/instructions/tap.hpp"
#include "core/libs/pressable.hpp"
#include "specialgames/animalreserve/folders.hpp"

namespace pimbella::reserve {

namespace {

constexpr Box kPanel{0, 0, 167, 750};
constexpr Box kIconList{0, 8, 160, 742};
constexpr Vec2 kFirstIconTop{78.5F, 10};
constexpr float kIconGap = 20;

constexpr Box kPage{0, 145, 142, 730};
constexpr Box kEntryList{0, 153, 135, 723};
constexpr Vec2 kFirstEntry{62.5F, 60};
constexpr Size kFrame{115, 115};
constexpr float kEntrySide = 90;

constexpr Vec2 kButtonAt{230, 70};
constexpr Size kButtonSize{109, 108};

std::vector<FileRef> picturesOf(const Catalogue& catalogue) {
    std::vector<FileRef> files;
    for (const Catalogue::Page& page : catalogue.pages) {
        files.emplace_back(inImages(page.icon.file));
        files.emplace_back(inImages(page.iconselected.file));
        for (const Catalogue::Entry& entry : page.entries) {
            if (entry.icon) files.emplace_back(inImages(*entry.icon));
        }
    }
    return files;
}

} // namespace

AnimalReserveMenu::AnimalReserveMenu(Engine& engine, App& app, const Catalogue& catalogue,
                                     std::function<void()> onToggle)
    : SlidingMenu(engine, app,
                  {.panel = kPanel, .page = kPage, .list = kEntryList, .openPageX = 165, .iconHitArea = {130, 50}},
                  std::move(onToggle)),
      choices(catalogue.pages.size()) {
    y = (engine.screen.height() - kPanel.height()) / 2;
    // Held until the constructor ends, so that it outlives the addImage() calls that use the same
    // files.
    const auto decoded = engine.textures.prefetch(picturesOf(catalogue));

    Group& icons = addList(*this, kIconList);
    Vec2 top = kFirstIconTop;
    for (std::size_t index = 0; index < catalogue.pages.size(); ++index) {
        const Catalogue::Page& source = catalogue.pages[index];
        // `top` is the upper edge of the next icon, and the page gets a point half an icon lower.
        // An icon 100 high at y = 10 is put at 60, and the next one starts at 10 + 100 + 20 = 130.
        const Page page = addPage(source, icons, top + Vec2{0, source.icon.size.height / 2});
        top.y += source.icon.size.height + kIconGap;
        page.icon.whenTapped([this, &icon = page.icon, index] { onTouchIcon(icon, index); });

        for (Vec2 at = kFirstEntry; const Catalogue::Entry& entry : source.entries) {
            // Fixed entries are offered only on pages that show animals. The position moves on for
            // a skipped entry too.
            if (source.showsAnimals() || !entry.itemData.isFixed()) addEntry(page.list, entry, at, index);
            at.y += kFrame.height;
        }
    }
    addPlayButton();
}

void AnimalReserveMenu::addEntry(Group& list, const Catalogue::Entry& entry, Vec2 at, std::size_t page) {
    Group& group = list.addGroup(at);
    Image& frame = group.addImage(inImages("menu/itemselected.png"), kFrame);
    frame.alpha = 0;
    frame.hitTestable = true;
    addEntryIcon(group, entry);

    // Brings the longest side down to 90. A group 180 wide gets scale 0.5, and its frame gets 2,
    // which cancels this, so that the frame keeps its own size whatever the entry.
    const float scale = kEntrySide / std::max({group.width(), group.height(), kFrame.width});
    group.setScale(scale);
    frame.setScale(1 / scale);
    group.whenTapped([this, &group, scale, page, choice = Choice{entry.itemData, frame}] {
        // Springs back to the fitted scale, not to 1, which would leave a large entry at its full
        // size. Cancelling first keeps two quick taps from running two springs at once.
        springBack(group.cancelTweens().setScale(scale / 2), kSpringTime, scale);
        selectItem(page, choice);
    });
}

void AnimalReserveMenu::addPlayButton() {
    Group& button = addGroup(kButtonAt);
    Image& play = button.addImage(inImages("playbutton.png"), kButtonSize);
    Image& pause = button.addImage(inImages("pausebutton.png"), kButtonSize);
    play.visible = false;
    // Any touch of the button takes the hint away, even one that never becomes a tap.
    button.onTouch([this](const Touch&) {
        destroyInstructions();
        return true;
    });
    // The picture shows what a press would do: play while editing, pause while the board is in
    // play.
    makeToggle(button, [this, &play, &pause] {
        play.visible = isEditing();
        pause.visible = !isEditing();
    });

    auto& hand = add<TapHint>(kButtonAt);
    hand.startAnimation();
    hint = hand;
}

void AnimalReserveMenu::onTouchIcon(Group& icon, std::size_t page) {
    const Vec2 squash = Press{}.squash;
    springBack(icon.cancelTweens().setScale(squash.x, squash.y), kSpringTime);
    sounds.playFX("tap");
    selectGroup(page);
    currentPage = page;
}

void AnimalReserveMenu::selectItem(std::size_t page, const Choice& choice) {
    std::optional<Choice>& chosen = choices[page];
    // Must be worked out before the old choice is overwritten. Frames are compared, not item data,
    // so two entries with equal data stay distinct. Tapping A twice leaves nothing chosen; tapping
    // A and then B moves the mark to B.
    const bool again = chosen && chosen->frame == choice.frame;
    if (chosen) chosen->frame->alpha = 0;
    chosen = again ? std::nullopt : std::optional(choice);
    if (chosen) chosen->frame->alpha = 1;
    currentPage = page;
}

const ItemData* AnimalReserveMenu::getSelectedItem() const {
    // The pointer leads into `choices`, so it holds only until the choice on that page changes.
    return currentPage && choices[*currentPage] ? &choices[*currentPage]->itemData : nullptr;
}

} // namespace pimbella::reserve
