#pragma once

#include "engine/audio/sound.hpp"
#include "engine/render/rehearsal.hpp"
#include "engine/render/textures.hpp"
#include "engine/render/uploads.hpp"
#include "engine/skeleton/skeletons.hpp"

namespace engine {

class Audio;
class Fonts;
class Renderer;
class Screen;

/// A skeleton's atlas pictures. Whether it is drawn small decides whether they are given mipmaps.
struct SkeletonNeed {
    SkeletonFiles files;
    bool drawnSmall = false;
};

/// What a screen, a page or a game is going to show, found from its data.
struct Need {
    std::vector<PictureNeed> pictures; ///< Their `drawnAt` in content units.
    std::vector<SkeletonNeed> skeletons;
    std::vector<FileRef> sounds;
    std::vector<std::string> fonts; ///< By the names of the font table.

    /// A picture, at the smallest size it is drawn at, in content units, when that is known.
    Need& picture(FileRef file, std::optional<Size> drawnAt = {});
    Need& mask(FileRef file);
    /// A picture whose outline is asked for as well.
    Need& outlined(FileRef file);
    /// A small copy of a large picture, as `Textures::loadThumbnails` makes, at least `side` content units a side.
    Need& thumbnail(FileRef file, float side);
    /// A skeleton; `drawnSmall` when its animations draw parts of it much smaller than its atlas, as they pop in.
    Need& skeleton(SkeletonFiles files, bool drawnSmall = false);
    Need& operator+=(const Need& more);
    bool empty() const { return pictures.empty() && skeletons.empty() && sounds.empty() && fonts.empty(); }
};

/// Holds what was prepared for one need; dropping it lets that go.
class Ticket {
public:
    /// Whether every picture has been decoded. Nothing that decides what happens may ask this: the same input must
    /// give the same run however fast the background threads are.
    bool ready() const;

private:
    friend class Preparation;
    std::vector<DecodingRef> pictures_;
    std::vector<SoundRef> sounds_;
};

/// Gets ready, ahead, what screens are going to show: it decodes pictures on background threads, sends them to the
/// GPU a few a frame, and rehearses each manner of drawing off screen. Whatever is built before it is ready is simply
/// loaded then, the pictures under way joined, so that preparation changes how long things take and nothing else.
class Preparation {
public:
    Preparation(Textures& textures, Skeletons& skeletons, Audio& audio, Fonts& fonts, const Screen& screen);

    [[nodiscard]] Ticket prepare(const Need& need);

    /// For a screen about to be built: what `prepare` starts, finished now, side by side on every core.
    [[nodiscard]] Ticket prepareNow(const Need& need);

    /// Once a frame, before it is drawn: keeps what has been decoded and, after the first frame, sends this frame's
    /// share to the GPU and rehearses one manner of drawing.
    void beforeFrame(Renderer& renderer);

private:
    Textures& textures_;
    Skeletons& skeletons_;
    Audio& audio_;
    Fonts& fonts_;
    const Screen& screen_;
    Uploads uploads_;
    Rehearsal rehearsal_;
    bool firstFrame_ = true;
};

} // namespace engine
