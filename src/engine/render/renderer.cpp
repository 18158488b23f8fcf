/*
 * Sends the pictures of a draw list to the GPU, then replays its batches as GL draw calls into the
 * window or a texture. Whatever draws, reads or prepares starts with `begin`, which makes the
 * context current and deletes the textures let go since. `execute` is the shared path: uploads
 * first, then for each area a clear and the batches that touch it. `kept_` and `backBufferHolds_`
 * say where the last frame lives; at most one is set, and without a match in size the whole frame
 * is drawn again.
 */
#include "engine/render/renderer.hpp"

#include "engine/base/heap.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/canvas.hpp"

#include <GLES2/gl2.h>

#include <cstddef>
#include <utility>

namespace engine {

/// A texture's name on the GPU. It may be let go at any time, even after the renderer.
class GpuTexture {
public:
    // Asks GL for a name at once, so the context must be current here, unlike in the destructor.
    explicit GpuTexture(const std::shared_ptr<std::vector<unsigned>>& released) : released_(released) {
        glGenTextures(1, &id);
    }
    // A copy would release the same name twice, and the second deletion could hit a texture that
    // had been given the name since.
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture() {
        // No GL call is made here, as the context may not be current. The name waits in the list
        // for the next `begin`; if the renderer is gone, so is the list, and nothing is done.
        if (const auto released = released_.lock()) released->push_back(id);
    }

    GLuint id = 0;
    bool hasMipmaps = false;
    // The minifying filter last set in GL, which lets `bind` skip the call when it would change
    // nothing.
    GLint filter = GL_LINEAR;

private:
    std::weak_ptr<std::vector<unsigned>> released_;
};

namespace {

/// When this many go at once, a screen has been left.
constexpr std::size_t kTexturesOfAScreen = 12;

/// A picture's pixels are freed once it is on the GPU, which leaves holes in the heap that it keeps unless trimmed:
/// up to 10 MB on a screen of the book.
constexpr std::size_t kUploadedBetweenTrims = std::size_t{8} << 20;

// Reads from the buffer bound at the time of the call, at a byte offset within each `Vertex`.
// Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
void describe(Attribute attribute, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

// Sources are premultiplied, so their colour is never scaled by alpha again. An opaque batch in
// normal blend replaces what is there, which needs no blending at all.
void setBlend(const Batch& batch) {
    if (batch.blend == Blend::Normal && !batch.translucent) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    const auto colours = [](GLenum source, GLenum destination) {
        // Alpha is combined the same way whatever the blend: the result covers as much as source
        // over destination would.
        glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    };
    switch (batch.blend) {
        case Blend::Normal: return colours(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Add: return colours(GL_ONE, GL_ONE);
        // A half-transparent grey of 0.5 arrives as 0.25 with alpha 0.5. Over 0.8 it gives 0.25 *
        // 0.8 + 0.8 * 0.5 = 0.6, halfway between 0.8 and the full product of 0.4.
        case Blend::Multiply: return colours(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Screen: return colours(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    }
}

void setScissor(const PixelRect& area, const DrawList& list, bool flipped) {
    if (area.intersection(list.whole()) == list.whole()) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    // An area turned inside out becomes an empty one, since GL refuses a negative width or height
    // and would keep the previous scissor.
    const int width = std::max(area.right - area.left, 0);
    const int height = std::max(area.bottom - area.top, 0);
    // GL counts a window's rows from the bottom: in a list 100 high, an area from 10 to 30 starts
    // at row 70.
    glScissor(area.left, flipped ? list.height - area.bottom : area.top, width, height);
}

// Undoes premultiplying, rounded to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. A
// value above its alpha is held at 255. Alpha must not be 0, which `read` sees to.
std::uint8_t unscaled(std::uint8_t value, std::uint8_t alpha) {
    return static_cast<std::uint8_t>(std::min(255, (value * 255 + alpha / 2) / alpha));
}

} // namespace

Renderer::Renderer(Window& window) : window_(window), released_(std::make_shared<std::vector<unsigned>>()) {
    window_.makeCurrent();
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Plain OpenGL ES 2 samples mipmaps only for sides that are powers of two. Without this
    // extension, `mipmapped` turns them down for every picture.
    mipmapsAnySize_ = extensions.find("GL_OES_texture_npot") != std::string_view::npos;

    glDisable(GL_DITHER);
    // Rows are sent without padding. By default GL expects each to start on a multiple of four
    // bytes, which would skew a mask whose width is not one.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenFramebuffers(1, &framebuffer_);
    glGenBuffers(1, &vertexBuffer_);
    // Stays bound for the renderer's life: the attributes below refer to it, and `execute` only
    // replaces its contents.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describe(kPositionAttribute, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(kUvAttribute, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(kMaskUvAttribute, 2, GL_FLOAT, offsetof(Vertex, maskUv));
    describe(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void Renderer::draw(const DrawList& list) {
    begin();
    // This overwrites whatever frame the back buffer held, so a later `drawDamaged` there must
    // start with a whole one.
    backBufferHolds_.reset();
    execute(list, nullptr);
}

bool Renderer::keepsFrameOf(const DrawList& list, Keeping keeping) const {
    if (keeping == Keeping::InBackBuffer) return backBufferHolds_ == std::pair{list.width, list.height};
    return kept_ && kept_->width_ == list.width && kept_->height_ == list.height;
}

// Empty `areas` do not mean that nothing changed: `execute` takes them as the whole list.
std::size_t Renderer::drawDamaged(const DrawList& list, std::span<const PixelRect> areas, Keeping keeping) {
    begin();
    const PixelRect whole = list.whole();
    // Decided before the records below change. With no frame of this size to build on, the areas
    // alone would leave the rest undefined.
    if (!keepsFrameOf(list, keeping)) areas = std::span(&whole, 1);
    if (keeping == Keeping::InBackBuffer) {
        // The copy would go stale while frames go to the back buffer, so it is dropped, and a
        // return to it starts afresh.
        kept_.reset();
        backBufferHolds_ = {list.width, list.height};
        return execute(list, nullptr, areas);
    }
    backBufferHolds_.reset();
    if (!keepsFrameOf(list, keeping)) {
        kept_.reset();
        kept_ = std::make_shared<Texture>();
        kept_->width_ = list.width;
        kept_->height_ = list.height;
        kept_->opaque_ = true;
        // Given its GPU texture by hand, the copy counts as uploaded, so `upload` looks for no
        // pixels when `showKept` draws it.
        kept_->gpu_ = std::make_shared<GpuTexture>(released_);
        glBindTexture(GL_TEXTURE_2D, kept_->gpu_->id);
        // It is only ever copied pixel for pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        kept_->gpu_->filter = GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Only sets the storage aside. Its contents are undefined until `execute` fills them, with
        // `areas` already widened to the whole frame.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, list.width, list.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    return execute(list, kept_->gpu_.get(), areas);
}

void Renderer::showKept() {
    if (!kept_) return;
    begin();
    const Size size = kept_->size();
    Canvas canvas(kept_->width_, kept_->height_, kBlack, 1);
    canvas.rect(canvas.begin({}), {.texture = kept_}, {0, 0, size.width, size.height});
    // The picture covers the whole target, so clearing first would be wasted.
    execute(canvas.finish(), nullptr, {}, Clearing::Keep);
}

Bitmap Renderer::readKept(Keeping keeping) {
    begin();
    if (keeping == Keeping::InBackBuffer) {
        return backBufferHolds_ ? read(nullptr, backBufferHolds_->first, backBufferHolds_->second) : Bitmap{};
    }
    return kept_ ? read(kept_->gpu_.get(), kept_->width_, kept_->height_) : Bitmap{};
}

Bitmap Renderer::readBack(DrawList list) {
    begin();
    // Taken before the list is moved into the texture.
    const int width = list.width;
    const int height = list.height;
    const TextureRef texture = Texture::fromDrawList(std::move(list));
    // This is where the drawing happens: `upload` finds the texture's draw list and executes it
    // into the new texture.
    upload(*texture, false);
    return read(texture->gpu_.get(), width, height);
}

// Leaves the framebuffer it read from bound, so whoever draws next must bind its own, as `execute`
// does.
Bitmap Renderer::readPremultiplied(const GpuTexture* target, int width, int height) {
    Bitmap bitmap(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target != nullptr ? framebuffer_ : 0);
    if (target != nullptr) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->id, 0);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    if (target == nullptr) {
        // The window's first row is at the bottom.
        for (int y = 0; y < height / 2; ++y)
            std::swap_ranges(&bitmap.at(0, y), &bitmap.at(0, y) + width, &bitmap.at(0, height - 1 - y));
    }
    return bitmap;
}

Bitmap Renderer::read(const GpuTexture* target, int width, int height) {
    Bitmap bitmap = readPremultiplied(target, width, height);
    for (Pixel& p : bitmap.pixels) {
        // Alpha 0 would divide by zero, and at 255 the colour is already what it should be.
        if (p.a != 0 && p.a != 255) p = {unscaled(p.r, p.a), unscaled(p.g, p.a), unscaled(p.b, p.a), p.a};
    }
    return bitmap;
}

void Renderer::prepare(Texture& texture, bool shrunk) {
    begin();
    upload(texture, shrunk);
}

void Renderer::prepare(const DrawList& list) {
    begin();
    uploadAll(list);
}

void Renderer::finish() {
    window_.makeCurrent();
    glFinish();
}

void Renderer::begin() {
    window_.makeCurrent();
    // Names are deleted only here, where the context is sure to be current. The list is cleared
    // last, as its size is still needed to judge whether to trim.
    glDeleteTextures(static_cast<GLsizei>(released_->size()), released_->data());
    if (released_->size() >= kTexturesOfAScreen) trimHeap();
    released_->clear();
}

void Renderer::trimHeapOnceSettled() {
    // Trimming can take a few milliseconds, so it waits for a frame after one that sent nothing.
    const bool settled = uploadedBytes_ == uploadedAtLastFrame_;
    // If one frame sends 9 MB, the count has just changed and nothing happens. If the next sends
    // nothing, the heap is trimmed and the count starts again. Smaller amounts add up over many
    // frames until they reach the limit.
    if (settled && uploadedBytes_ >= kUploadedBetweenTrims) {
        trimHeap();
        uploadedBytes_ = 0;
    }
    uploadedAtLastFrame_ = uploadedBytes_;
}

bool Renderer::mipmapped(const Texture& texture, bool shrunk) const {
    return shrunk && texture.mayUseMipmaps && mipmapsAnySize_;
}

// Works in two steps: the first runs once in a texture's life, the second when mipmaps are first
// wanted for a texture that went up without them. Otherwise it does nothing, so it may be called
// for every batch.
void Renderer::upload(Texture& texture, bool shrunk) {
    if (!texture.gpu_) {
        // A mask goes up as one byte a pixel, which the shader reads from the red channel.
        const bool isMask = !texture.coverage_.empty();
        const GLenum format = isMask ? GL_LUMINANCE : GL_RGBA;
        Bitmap level;
        level.width = texture.width_;
        level.height = texture.height_;
        level.pixels = std::move(texture.premultiplied_);
        // While the pixels are at hand, the mipmaps are made from them. With the filter set first, Mesa sets aside
        // room for every level at once.
        // Mipmaps made ahead are used whether or not this frame draws the picture small, as a later one will.
        const bool withMipmaps = mipmapped(texture, shrunk || !texture.mipmaps_.empty()) && !level.pixels.empty();

        // Counts only pixels that are moved out and freed. A mask's coverage stays with its
        // texture.
        uploadedBytes_ += level.pixels.size() * sizeof(Pixel);
        texture.gpu_ = std::make_shared<GpuTexture>(released_);
        GpuTexture& gpu = *texture.gpu_;
        gpu.filter = withMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
        glBindTexture(GL_TEXTURE_2D, gpu.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, gpu.filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), level.width, level.height, 0, format,
                     GL_UNSIGNED_BYTE,
                     isMask ? static_cast<const void*>(texture.coverage_.data()) : level.pixels.data());
        std::vector<Bitmap> madeAhead = std::move(texture.mipmaps_);
        if (withMipmaps) uploadMipmaps(std::move(level), std::move(madeAhead));
        gpu.hasMipmaps = withMipmaps;

        // Moving the list out means it is drawn once. This `execute` may in turn upload textures
        // made from lists of their own, so framebuffer, viewport, vertices and bound textures can
        // all differ afterwards.
        if (const std::shared_ptr<DrawList> list = std::move(texture.drawList_)) execute(*list, &gpu);
    }
    // A picture drawn full size before, or one drawn from a draw list, is read back for them, before the frame.
    if (mipmapped(texture, shrunk) && !std::exchange(texture.gpu_->hasMipmaps, true)) {
        const GpuTexture& gpu = *texture.gpu_;
        Bitmap level = readPremultiplied(&gpu, texture.width_, texture.height_);
        // The texture may have been uploaded long ago or others bound since, and the levels go to
        // whichever is bound.
        glBindTexture(GL_TEXTURE_2D, gpu.id);
        uploadMipmaps(std::move(level), {});
    }
}

void Renderer::uploadMipmaps(Bitmap level, std::vector<Bitmap> madeAhead) {
    // Not glGenerateMipmap: Mesa compiles code of its own for that, again for pictures of new sizes, which stalls a
    // software renderer for a hundred milliseconds or more, where halving the picture here takes a few.
    for (GLint depth = 1; level.width > 1 || level.height > 1; ++depth) {
        // Level 0 is the picture itself, so the first one made ahead is level 1. Where those run
        // out, the rest are halved from the last. The chain must go down to 1 by 1, or GL treats
        // the texture as incomplete.
        const auto ahead = static_cast<std::size_t>(depth - 1);
        level = ahead < madeAhead.size() ? std::move(madeAhead[ahead]) : halved(level);
        glTexImage2D(GL_TEXTURE_2D, depth, GL_RGBA, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
    }
}

// The texture must have been through `upload`, which gives it its `gpu_`.
void Renderer::bind(TextureUnit unit, Texture& texture, bool shrunk) const {
    GpuTexture& gpu = *texture.gpu_;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    const GLint filter = mipmapped(texture, shrunk) ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
    // One picture may be drawn both small and at full size in a frame, so the filter follows each
    // batch.
    if (std::exchange(gpu.filter, filter) != filter) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
}

void Renderer::uploadAll(const DrawList& list) {
    for (const Batch& batch : list.batches) {
        if (batch.paint.texture) upload(*batch.paint.texture, batch.shrunk);
        for (Texture* used : {batch.paint.overlay.get(), batch.mask.get()}) {
            // Overlays and masks are sampled without mipmaps, here and in `bind`.
            if (used != nullptr) upload(*used, false);
        }
    }
}

std::size_t Renderer::execute(const DrawList& list, const GpuTexture* target, std::span<const PixelRect> areas,
                              Clearing clearing) {
    // Textures first: one that is made from a draw list of its own needs the framebuffer too.
    uploadAll(list);

    // A window's first row is at the bottom; our textures keep theirs at the top.
    const bool flipped = target == nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, flipped ? 0 : framebuffer_);
    if (!flipped) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->id, 0);
    // In a list 100 high, y = 25 becomes 0.5 in the window, above the middle, but -0.5 in a
    // texture, nearer its first row.
    const float up = flipped ? -1 : 1;
    glViewport(0, 0, list.width, list.height);
    glClearColor(list.background.r, list.background.g, list.background.b, list.background.a);
    // Uploads may have run an `execute` of their own and filled this same buffer, so the vertices
    // can go in only after them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex)), list.vertices.data(),
                 GL_STREAM_DRAW);

    const PixelRect whole = list.whole();
    std::size_t drawCalls = 0;
    const Program* current = nullptr;
    for (const PixelRect& area : areas.empty() ? std::span(&whole, 1) : areas) {
        // The clear obeys the scissor, so it must be set first. Batches narrow it further, hence
        // once for each area.
        setScissor(area, list, flipped);
        if (clearing == Clearing::Clear) glClear(GL_COLOR_BUFFER_BIT);
        for (const Batch& batch : list.batches) {
            const PixelRect inside = PixelRect::rounded(batch.clip).intersection(area);
            // Batches that leave no mark in the area cost no draw call. The rest keep the list's
            // order, on which blending depends.
            if (inside.empty() || !PixelRect::around(batch.extent).overlaps(inside)) continue;
            const Program& program = shaders_.programFor(batch);
            // The projection belongs to the program and lasts while it stays in use, so it is set
            // only on a change.
            if (std::exchange(current, &program) != &program) {
                glUseProgram(program.id);
                glUniform4f(program.projection, 2.0F / static_cast<float>(list.width),
                            2 * up / static_cast<float>(list.height), -1, -up);
            }
            // Batches that share a program may differ in these, so they are set each time. GL
            // ignores a uniform that the program does not have.
            glUniform1f(program.strength, batch.paint.strength);
            glUniform1f(program.brightness, batch.paint.brightness);
            if (batch.paint.texture) bind(kPictureUnit, *batch.paint.texture, batch.shrunk);
            if (batch.paint.overlay) bind(kOverlayUnit, *batch.paint.overlay, false);
            if (batch.mask) bind(kMaskUnit, *batch.mask, false);
            setBlend(batch);
            setScissor(inside, list, flipped);
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
            ++drawCalls;
        }
    }
    return drawCalls;
}

} // namespace engine
