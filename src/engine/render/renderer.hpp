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

    /// Where the last frame is kept, so that the next one need only draw what changed: in the window's back buffer,
    /// where nothing else draws and nothing swaps it away, or else in a copy of the renderer's own.
    enum class Keeping { InBackBuffer, InCopy };

    /// Whether the last frame is kept there at the list's size, so that `drawDamaged` may draw only what changed.
    bool keepsFrameOf(const DrawList& list, Keeping keeping) const;

    /// Draws the list over the last frame, inside the areas alone. Gives the number of draw calls.
    std::size_t drawDamaged(const DrawList& list, std::span<const PixelRect> areas, Keeping keeping);

    /// Copies the kept copy of the frame into the window's back buffer.
    void showKept();

    /// The back buffer was swapped away, and what it held with it.
    void forgetBackBuffer() { backBufferHolds_.reset(); }

    /// The last frame, as it is kept.
    Bitmap readKept(Keeping keeping);

    /// Draws off screen and reads the result back.
    Bitmap readBack(DrawList list);

    /// Sends a picture to the GPU before any frame needs it, with mipmaps if it is going to be drawn `shrunk`.
    void prepare(Texture& texture, bool shrunk = false);
    /// Sends every picture that the list draws, as drawing it would, without drawing it.
    void prepare(const DrawList& list);

    /// Waits until everything asked for so far has been drawn.
    void finish();

    /// Once a frame, before anything else: hands back to the system the heap that pictures sent to the GPU left unused,
    /// once they have stopped coming.
    void trimHeapOnceSettled();

private:
    void begin();
    /// Sends a picture to the GPU if it is not there yet, with mipmaps if it is drawn `shrunk`.
    void upload(Texture& texture, bool shrunk);
    void uploadAll(const DrawList& list);
    bool mipmapped(const Texture& texture, bool shrunk) const;
    /// Draws into `target`, or into the window when that is null: the whole list, or only inside `areas`, which are
    /// cleared first unless told otherwise. Gives the number of draw calls.
    enum class Clearing { Clear, Keep };
    std::size_t execute(const DrawList& list, const GpuTexture* target, std::span<const PixelRect> areas = {},
                        Clearing clearing = Clearing::Clear);
    /// What a target holds, or the window's back buffer when that is null, premultiplied as it is kept; `read` gives
    /// it as a picture's file has it.
    Bitmap readPremultiplied(const GpuTexture* target, int width, int height);
    Bitmap read(const GpuTexture* target, int width, int height);
    /// The levels below `level`, into the texture bound; those made ahead are taken as they are.
    static void uploadMipmaps(Bitmap level, std::vector<Bitmap> madeAhead);
    void bind(TextureUnit unit, Texture& texture, bool shrunk) const;

    Window& window_;
    Shaders shaders_;
    unsigned vertexBuffer_ = 0;
    unsigned framebuffer_ = 0;
    bool mipmapsAnySize_ = false;
    std::shared_ptr<Texture> kept_; ///< The last frame, when it is kept in a copy.
    std::optional<std::pair<int, int>>
        backBufferHolds_;                             ///< The size of the last frame, when that is in the back buffer.
    std::shared_ptr<std::vector<unsigned>> released_; ///< Textures to delete once the context is current.
    std::size_t uploadedBytes_ = 0;                   ///< Of pictures whose own pixels were freed since the last trim.
    std::size_t uploadedAtLastFrame_ = 0;             ///< What `uploadedBytes_` was then.
};

} // namespace engine
