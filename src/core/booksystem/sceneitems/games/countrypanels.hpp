#pragma once

#include "core/booksystem/sceneitems/sceneitem.hpp"

// What the geography games show of the selected country, at the left edge of the screen.
namespace pimbella {

/// The country's flag and name in a frame.
class CountryReferencePanel : public Group {
public:
    static constexpr float kUsualNameWidth = 220;

    CountryReferencePanel(Engine& engine, const ItemSetup& game, float nameWidth = kUsualNameWidth);
};

/// The box in which the country's piece waits.
class CountryOriginBox : public Image {
public:
    CountryOriginBox(Engine& engine, const ItemSetup& game);

    /// Where the piece stands, in game coordinates.
    Vec2 originPoint() const;
};

/// The scale at which a country's picture suits the origin box. It never enlarges.
float fitFactor(Size picture);

/// The country cut out, shrunk to suit the origin box, on a touch area of the box's size.
class CountryPiece : public Group {
public:
    CountryPiece(Engine& engine, const FileRef& picture, const XmlNode& puzzle);

    /// Its picture, at the size it rests at when the piece is given that scale.
    static Need need(const FileRef& picture, const XmlNode& puzzle, float scale = 1);

    /// The scale at which the picture has its own size again.
    float liftScale() const { return 1 / fit; }

private:
    float fit = 1;
};

} // namespace pimbella
