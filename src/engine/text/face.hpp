#pragma once

#include "engine/render/bitmap.hpp"

#include <memory>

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
    /// The two open fonts. SDL_ttf's name for their type differs between its versions, so it stays out of here.
    struct Fonts;

    explicit Face(std::string bytes);

    std::string bytes_;
    std::unique_ptr<Fonts> fonts_;
    int renderingSize_;
};

} // namespace engine
