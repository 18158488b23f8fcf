#pragma once

#include "engine/render/texture.hpp"

#include <deque>

namespace engine {

class Renderer;

/// Pictures waiting to be sent to the GPU before a frame shows them, a few at a time so that no frame stalls.
/// A picture that nobody holds any more is passed over.
class Uploads {
public:
    /// A frame sends at least one picture, and then more only while it has sent fewer bytes than this.
    static constexpr std::size_t kBytesPerFrame = std::size_t{6} << 20;

    void add(const TextureRef& picture, bool shrunk) { waiting_.push_back({picture, shrunk}); }

    /// Sends this frame's share.
    void send(Renderer& renderer);

    bool empty() const { return waiting_.empty(); }

private:
    struct Waiting {
        std::weak_ptr<Texture> picture;
        bool shrunk = false;
    };
    std::deque<Waiting> waiting_;
};

} // namespace engine
