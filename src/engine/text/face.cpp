#include "engine/text/face.hpp"

#include <SDL_ttf.h>

#include <utility>

namespace engine {

namespace {

constexpr int kMeasuringSize = 256;

TTF_Font* openUnhinted(const std::string& bytes) {
    TTF_Font* font =
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, kMeasuringSize);
    if (font != nullptr) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

} // namespace

Face::Face(std::string bytes) : bytes_(std::move(bytes)), renderingSize_(kMeasuringSize) {
    TTF_Init();
    measuring_ = openUnhinted(bytes_);
    rendering_ = openUnhinted(bytes_);
}

Face::~Face() {
    TTF_CloseFont(measuring_);
    TTF_CloseFont(rendering_);
    TTF_Quit();
}

std::unique_ptr<Face> Face::open(std::string bytes) {
    std::unique_ptr<Face> face(new Face(std::move(bytes)));
    return face->measuring_ != nullptr && face->rendering_ != nullptr ? std::move(face) : nullptr;
}

float Face::lineHeight() const {
    return static_cast<float>(TTF_FontHeight(measuring_)) / kMeasuringSize;
}

float Face::widthOf(const std::string& line) const {
    int width = 0;
    TTF_SizeUTF8(measuring_, line.c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}

Bitmap Face::render(const std::string& line, int pixelsPerEm) {
    if (std::exchange(renderingSize_, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(rendering_, pixelsPerEm);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(rendering_, line.c_str(), {255, 255, 255, 255});
    if (surface == nullptr) return {};
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
    SDL_FreeSurface(surface);
    return bitmap;
}

} // namespace engine
