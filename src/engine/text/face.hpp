#pragma once

#include "engine/render/bitmap.hpp"

#include <memory>

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier): SDL_ttf's name

namespace engine {

/// One font file. It measures in ems at one fixed size, so that text is laid out alike on every screen.
class Face {
public:
    /// Null when the bytes are not a font.
    static std::unique_ptr<Face> open(std::string bytes);

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face();

    float lineHeight() const;
    float widthOf(const std::string& line) const;

    /// The line in white, one line high.
    Bitmap render(const std::string& line, int pixelsPerEm);

private:
    explicit Face(std::string bytes);

    std::string bytes_;
    _TTF_Font* measuring_ = nullptr;
    _TTF_Font* rendering_ = nullptr;
    int renderingSize_;
};

} // namespace engine
