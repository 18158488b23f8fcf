#pragma once

#include "engine/display/displayobject.hpp"

#include <array>

namespace engine {

/// A picture drawn at a given size, whatever its pixels.
class Image : public DisplayObject {
public:
    Image(Engine& engine, const FileRef& file, Size size);
    Image(Engine& engine, std::shared_ptr<Texture> picture, Size size);

    /// Shows a picture that was made from the file, such as its thumbnail.
    Image(Engine& engine, const FileRef& file, std::shared_ptr<Texture> picture, Size size);

    /// Its colour tints the picture.
    Paint fill;

    /// Moves the corners to distort the picture: top-left, bottom-left, bottom-right, top-right.
    std::array<Vec2, 4> cornerOffsets{};

    void setPicture(const FileRef& file);
    bool loaded() const { return fill.texture != nullptr; }

    Box localBounds() const override { return loaded() ? Box::centred(size_) : Box{}; }
    Description describe() const override;

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    void drawDistorted(Canvas& canvas, const DrawState& state) const;

    std::optional<std::string> file_;
    Size size_;
};

} // namespace engine
