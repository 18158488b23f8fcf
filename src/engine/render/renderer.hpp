#pragma once

#include "engine/render/shaders.hpp"

namespace engine {

class Window;

/// Turns draw lists into pixels with OpenGL ES 2. With its shaders, it is the only code that knows GL.
class Renderer {
public:
    explicit Renderer(Window& window);

    /// Draws a whole frame into the window's back buffer.
    void draw(const DrawList& list);

    /// Whether the kept frame is there and has the list's size, so that `drawDamaged` may draw only what changed.
    bool keepsFrameOf(const DrawList& list) const;

    /// Draws the list over the kept frame, inside the areas alone. A kept frame of another size is made anew and drawn
    /// whole. Gives the number of draw calls.
    std::size_t drawDamaged(const DrawList& list, std::span<const PixelRect> areas);

    /// Copies these parts of the kept frame into the window's back buffer.
    void showKept(std::span<const PixelRect> areas);

    /// What the kept frame holds.
    Bitmap readKept();

    /// Draws off screen and reads the result back.
    Bitmap readBack(DrawList list);

    /// Sends a picture to the GPU before any frame needs it, with mipmaps if it is going to be drawn `shrunk`.
    void prepare(Texture& texture, bool shrunk = false);

    /// Waits until everything asked for so far has been drawn.
    void finish();

private:
    void begin();
    /// Sends a picture to the GPU if it is not there yet, with mipmaps if it is drawn `shrunk`.
    void upload(Texture& texture, bool shrunk);
    bool mipmapped(bool shrunk) const;
    /// Draws into `target`, or into the window when that is null: the whole list, or only inside `areas`, which are
    /// cleared first unless told otherwise. Gives the number of draw calls.
    enum class Clearing { Clear, Keep };
    std::size_t execute(const DrawList& list, const GpuTexture* target, std::span<const PixelRect> areas = {},
                        Clearing clearing = Clearing::Clear);
    Bitmap read(const GpuTexture& target, int width, int height);
    void bind(TextureUnit unit, Texture& texture, bool shrunk) const;

    Window& window_;
    Shaders shaders_;
    unsigned vertexBuffer_ = 0;
    unsigned framebuffer_ = 0;
    bool mipmapsAnySize_ = false;
    std::shared_ptr<Texture> kept_;                   ///< The last frame, which `drawDamaged` brings up to date.
    std::shared_ptr<std::vector<unsigned>> released_; ///< Textures to delete once the context is current.
};

} // namespace engine
