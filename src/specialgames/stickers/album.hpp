#pragma once

#include "core/appscene.hpp"
#include "specialgames/stickers/sticker.hpp"

namespace pimbella::stickers {

/// What the album keeps from one visit to the next.
struct AlbumState {
    int gLastAlbumPage = 1;
};

/// Four pages of outlined spots. Every completed country earns a sticker, which waits in the strip until the child
/// drags it onto its spot, where it stays for good.
class Album : public SoleScene {
public:
    Album(App& app, const SceneSetup& setup);

private:
    void willShow(const SceneParams& params) override;
    void didShow() override;
    void destroy() override;

    DisplayObject& addPageButton(const char* picture, int step);
    void addStickers();
    void gotoPage(int page);
    void nextPage(int step) { gotoPage(state.gLastAlbumPage + step); }
    bool tryToPlace(Sticker& sticker);
    void checkFinish() const;
    Vec2 spotOf(const Sticker& sticker) const { return sticker.entry.spot + designOrigin(engine.screen.size()); }

    AlbumState& state;
    const std::vector<StickerEntry> entries;
    Handle<DisplayObject> previousButton;
    Handle<DisplayObject> nextButton;
    Handle<Image> pagePicture;
    Handle<Group> pageLayer; ///< The page's picture, and above it the stickers that are placed or being dragged.
    std::vector<Sticker*> placed;
    bool anyEarned = false;
};

} // namespace pimbella::stickers
