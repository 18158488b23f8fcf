/*
 * Sends waiting pictures to the renderer in the order they were added, until the frame's byte
 * budget is reached.
 */
#include "engine/render/uploads.hpp"

#include "engine/render/renderer.hpp"

namespace engine {

void Uploads::send(Renderer& renderer) {
    std::size_t sent = 0;
    while (!waiting_.empty() && sent < kBytesPerFrame) {
        const Waiting next = waiting_.front();
        waiting_.pop_front();
        const TextureRef picture = next.picture.lock();
        if (!picture) continue;
        renderer.prepare(*picture, next.shrunk);
        // Mipmaps add a third.
        const auto bytes = static_cast<std::size_t>(picture->size().width * picture->size().height) * 4;
        // A picture of 1024 by 1024 counts 4 MiB, or about 5.3 MiB when shrunk.
        sent += next.shrunk ? bytes * 4 / 3 : bytes;
    }
}

} // namespace engine
