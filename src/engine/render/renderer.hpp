#pragma once

#include "engine/render/shaders.hpp"

namespace engine {

class Window;

/// Turns draw lists into pixels with OpenGL ES 2. With its shaders, it is the only code that knows GL.
class Renderer {
public:
    explicit Renderer(Window& window);

    /// Draws into the window's back buffer.
    void draw(const DrawList& list);

    /// Draws off screen and reads the result back.
    Bitmap readBack(DrawList list);

    /// Sends a picture to the GPU before any frame needs it.
    void prepare(Texture& texture);

    /// Waits until everything asked for so far has been drawn.
    void finish();

private:
    void begin();
    /// Sends a picture to the GPU if it is not there yet, with mipmaps if it is drawn `shrunk`.
    void upload(Texture& texture, bool shrunk);
    bool mipmapped(const Texture& texture, bool shrunk) const;
    /// Draws into `target`, or into the window when that is null.
    void execute(const DrawList& list, const GpuTexture* target);
    void bind(TextureUnit unit, Texture& texture, bool shrunk) const;

    Window& window_;
    Shaders shaders_;
    unsigned vertexBuffer_ = 0;
    unsigned framebuffer_ = 0;
    bool mipmapsAnySize_ = false;
    std::shared_ptr<std::vector<unsigned>> released_; ///< Textures to delete once the context is current.
};

} // namespace engine
