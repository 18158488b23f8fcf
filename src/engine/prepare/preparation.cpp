/*
 * Gathers lists of what is about to be shown and gets it ready ahead. Chained calls fill a `Need`;
 * `prepare` turns it into picture decodes, loaded sounds and opened fonts, and its ticket holds on
 * to the decodes and sounds. Apart from that, `beforeFrame` moves finished pictures into the
 * upload queue and sends them on from the second frame.
 */
#include "engine/prepare/preparation.hpp"

#include "engine/audio/audio.hpp"
#include "engine/display/screen.hpp"
#include "engine/render/renderer.hpp"
#include "engine/text/fonts.hpp"

namespace engine {

Need& Need::picture(FileRef file, std::optional<Size> drawnAt) {
    pictures.push_back({.file = std::move(file), .drawnAt = drawnAt});
    return *this;
}

Need& Need::mask(FileRef file) {
    pictures.push_back({.file = std::move(file), .kind = PictureNeed::Kind::Mask});
    return *this;
}

Need& Need::outlined(FileRef file) {
    pictures.push_back({.file = std::move(file), .kind = PictureNeed::Kind::Outlined});
    return *this;
}

// The side travels as `drawnAt` in content units, because the screen's scale is not known until
// `prepare`, which fills in the side in pixels.
Need& Need::thumbnail(FileRef file, float side) {
    pictures.push_back({.file = std::move(file), .kind = PictureNeed::Kind::Thumbnail, .drawnAt = Size{side, side}});
    return *this;
}

Need& Need::skeleton(SkeletonFiles files, bool drawnSmall) {
    skeletons.push_back({std::move(files), drawnSmall});
    return *this;
}

// Duplicates are kept. `more` must be another need, as a vector may not insert a range of its own.
Need& Need::operator+=(const Need& more) {
    pictures.insert(pictures.end(), more.pictures.begin(), more.pictures.end());
    skeletons.insert(skeletons.end(), more.skeletons.begin(), more.skeletons.end());
    sounds.insert(sounds.end(), more.sounds.begin(), more.sounds.end());
    fonts.insert(fonts.end(), more.fonts.begin(), more.fonts.end());
    return *this;
}

// A ticket with no pictures is ready at once; sounds are not asked about.
bool Ticket::ready() const {
    return std::ranges::all_of(pictures_, [](const DecodingRef& picture) { return Textures::decoded(*picture); });
}

Preparation::Preparation(Textures& textures, Skeletons& skeletons, Audio& audio, Fonts& fonts, const Screen& screen)
    : textures_(textures), skeletons_(skeletons), audio_(audio), fonts_(fonts), screen_(screen) {}

Ticket Preparation::prepare(const Need& need) {
    Ticket ticket;
    const float pixelsPerUnit = screen_.pixelsPerUnit();
    // Takes a copy, since it rewrites units: at 1.5 pixels a unit, a width of 100 becomes 150. The
    // need itself stays in content units and can be prepared again.
    const auto start = [&](PictureNeed picture) {
        if (picture.drawnAt)
            picture.drawnAt = Size{picture.drawnAt->width * pixelsPerUnit, picture.drawnAt->height * pixelsPerUnit};
        // A thumbnail's side is in pixels, as the screen that loads it reckons them.
        if (picture.kind == PictureNeed::Kind::Thumbnail) picture.side = static_cast<int>(picture.drawnAt->width);
        ticket.pictures_.push_back(textures_.decodeAhead(picture));
    };
    for (const PictureNeed& picture : need.pictures) start(picture);
    for (const SkeletonNeed& skeleton : need.skeletons) {
        // Drawn as small as nothing at all, for all that is known.
        const std::optional<Size> drawnAt = skeleton.drawnSmall ? std::optional(Size{}) : std::nullopt;
        // Atlas pages go through the same path as plain pictures, so `ready` and `prepareNow`
        // cover them too.
        for (FileRef& page : skeletons_.picturesOf(skeleton.files))
            start({.file = std::move(page), .drawnAt = drawnAt});
    }
    for (const FileRef& sound : need.sounds) {
        // A sound that yields no reference is passed over, and the rest are still prepared.
        if (SoundRef loaded = audio_.load(sound)) ticket.sounds_.push_back(std::move(loaded));
    }
    for (const std::string& font : need.fonts) fonts_.open(font);
    return ticket;
}

Ticket Preparation::prepareNow(const Need& need) {
    Ticket ticket = prepare(need);
    // Only the pictures are waited for here.
    textures_.finish(ticket.pictures_);
    return ticket;
}

void Preparation::beforeFrame(Renderer& renderer) {
    // Done before the early return below, so pictures decoded by the first frame are queued for
    // later ones.
    for (const auto& [picture, shrunk] : textures_.collect()) uploads_.add(picture, shrunk);
    // The first frame comes as soon as it can, with only what it shows; what is ready ahead follows, and the
    // rehearsal, a manner of drawing a frame.
    if (std::exchange(firstFrame_, false)) return;
    uploads_.send(renderer);
    if (auto slice = rehearsal_.next()) renderer.prepare(*Texture::fromDrawList(std::move(*slice)));
}

} // namespace engine
