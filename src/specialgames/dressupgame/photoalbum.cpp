/*
 * Lays out the photo grid and feeds it from a queue of names. The constructor builds the pages and
 * loads until the opening view is full; everyFrame then takes the rest in small batches, so that
 * opening does not wait for them all. Photos and frames sit in two groups that grow together, and
 * the number of photos decides where the next one goes.
 */
#include "specialgames/dressupgame/photoalbum.hpp"

#include "core/app.hpp"
#include "engine/widgets/scrollview.hpp"
#include "specialgames/dressupgame/resources.hpp"

namespace pimbella::dressup {

namespace {

constexpr Color kBackdrop = kBlack.withAlpha(0.7F);
constexpr Size kPagesSize{1175, 684};

// From the centre of the screen.
constexpr Vec2 kTitleAt{0, -280};
constexpr Vec2 kGridCorner{-520, -230};

constexpr float kTitleSize = 60;
constexpr Color kTitleColor = Color::hex(0x006fbf);

constexpr ScrollViewOptions kGrid{.size = {1040, 553}, .padding = {.top = 15, .bottom = 15}};
constexpr std::size_t kColumns = 5;
// Row centres lie at 100, 310, 520 and 730, so three rows reach into a view 553 high and the
// fourth starts below it.
constexpr std::size_t kRowsInSight = 3;
constexpr Vec2 kFirstPhotoAt{100, 100};
constexpr float kPhotoPitch = 210;
constexpr Size kPhotoSize{160, 160};
constexpr Size kFrameSize{180, 180};

// Fills rows from left to right: index 7 is column 2 of row 1, at 100 + 2 * 210 = 520 across and
// 310 down.
Vec2 placeInGrid(std::size_t index) {
    const std::size_t row = index / kColumns;
    return kFirstPhotoAt + Vec2{static_cast<float>(index % kColumns), static_cast<float>(row)} * kPhotoPitch;
}

} // namespace

PhotoAlbum::PhotoAlbum(Engine& engine, App& app, const std::vector<std::string>& names, Callbacks callbacks)
    : Group(engine), app(app), callbacks(std::move(callbacks)), grid(addPages()), frames(grid.addGroup()),
      photos(grid.addGroup()), waiting(names.begin(), names.end()) {
    Image& back = addImage(kBackButtonPicture, kBackButtonSize, app.gBackButton->position());
    back.anchor = kTopRight;
    // The parameter of the same name has been moved from, hence the member.
    back.whenTapped(this->callbacks.onClose);

    // A file that fails to load leaves its place open, so the loop asks again for the shortfall:
    // if 2 of the first 15 fail, it takes 2 more names. It ends because each pass shortens the
    // queue.
    const std::size_t inSight = kRowsInSight * kColumns;
    while (!waiting.empty() && photos.childCount() < inSight) addPhotos(inSight - photos.childCount());
    everyFrame([this] {
        if (!waiting.empty()) addPhotos(kColumns);
    });
}

Need PhotoAlbum::needOf(const std::vector<std::string>& names) {
    Need need;
    need.picture(kBackButtonPicture, kBackButtonSize).picture(inRoomFolder("albumbackground.png"), kPagesSize);
    need.picture(photoFrame(), kFrameSize);
    for (const std::string& name : names) need.thumbnail(inDocuments(name), kPhotoSize.width);
    return need;
}

Group& PhotoAlbum::addPages() {
    const Vec2 centre = engine().screen.centre();
    addRect(engine().screen.size(), centre, kBackdrop).swallowInput();
    addImage(inRoomFolder("albumbackground.png"), kPagesSize, centre);
    addText({.text = app._.t("MY OUTFITS"), .font = kTextFont, .fontSize = kTitleSize}, centre + kTitleAt, kTitleColor);

    auto& scrollView = add<ScrollView>(kGrid);
    scrollView.anchor = kTopLeft;
    scrollView.moveTo(centre + kGridCorner);
    return scrollView.content();
}

void PhotoAlbum::addPhotos(std::size_t count) {
    std::vector<FileRef> files;
    for (; files.size() < count && !waiting.empty(); waiting.pop_front()) files.push_back(inDocuments(waiting.front()));

    const auto pixels = static_cast<int>(kPhotoSize.width * engine().screen.pixelsPerUnit());
    const std::vector<TextureRef> thumbnails = engine().textures.loadThumbnails(files, pixels);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (thumbnails[i]) addPhoto(files[i], thumbnails[i]);
    }
}

void PhotoAlbum::addPhoto(const FileRef& file, TextureRef thumbnail) {
    // Counted before the photo is added, so it is the next free index and failed files leave no
    // gap.
    const Vec2 place = placeInGrid(photos.childCount());
    photos.add<Image>(file, std::move(thumbnail), kPhotoSize).moveTo(place);
    frames.addImage(photoFrame(), kFrameSize, place).whenTapped([this, name = file.name] {
        app.gSoundManager.playFX("tap");
        callbacks.onPhoto(name);
    });
}

} // namespace pimbella::dressup
