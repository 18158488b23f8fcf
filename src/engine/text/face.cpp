#include "engine/text/face.hpp"

#include <SDL_ttf.h>

#include <utility>

namespace engine {

namespace {

constexpr int kMeasuringSize = 256;

TTF_Font* openUnhinted(const std::string& bytes) {
    // SDL reads from `bytes` without copying, so the string must outlive the font; `Face` keeps it
    // in `bytes_`. The 1 hands the stream over to SDL_ttf, which closes it.
    TTF_Font* font =
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, kMeasuringSize);
    // Hinting fits glyphs to the pixel grid of one size, which would distort widths that are
    // scaled to others.
    if (font != nullptr) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

} // namespace

struct Face::Fonts {
    TTF_Font* measuring = nullptr;
    TTF_Font* rendering = nullptr;
};

Face::Face(std::string bytes)
    : bytes_(std::move(bytes)), fonts_(std::make_unique<Fonts>()), renderingSize_(kMeasuringSize) {
    // SDL_ttf counts its initialisations, so each face pairs this call with the `TTF_Quit` in its
    // destructor.
    TTF_Init();
    fonts_->measuring = openUnhinted(bytes_);
    fonts_->rendering = openUnhinted(bytes_);
}

Face::~Face() {
    TTF_CloseFont(fonts_->measuring);
    TTF_CloseFont(fonts_->rendering);
    TTF_Quit();
}

std::unique_ptr<Face> Face::open(std::string bytes) {
    std::unique_ptr<Face> face(new Face(std::move(bytes)));
    return face->fonts_->measuring != nullptr && face->fonts_->rendering != nullptr ? std::move(face) : nullptr;
}

float Face::lineHeight() const {
    return static_cast<float>(TTF_FontHeight(fonts_->measuring)) / kMeasuringSize;
}

float Face::widthOf(const std::string& line) const {
    int width = 0;
    TTF_SizeUTF8(fonts_->measuring, line.c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}

Bitmap Face::render(const std::string& line, int pixelsPerEm) {
    // Stores the new size and compares the old one, so the font is resized only when the size
    // changes.
    if (std::exchange(renderingSize_, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(fonts_->rendering, pixelsPerEm);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(fonts_->rendering, line.c_str(), {255, 255, 255, 255});
    if (surface == nullptr) return {};
    Bitmap bitmap(surface->w, surface->h);
    // Rows of the surface may be padded, as `pitch` tells; those of the bitmap are packed at four
    // bytes a pixel.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
    SDL_FreeSurface(surface);
    return bitmap;
}

} // namespace engine
