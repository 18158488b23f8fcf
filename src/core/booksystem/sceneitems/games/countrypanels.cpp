/*
 * Builds what stands at the left edge: the frame with flag and name, the origin box, and the
 * country's piece. The piece's constructor and its need both measure the picture with fitFactor,
 * so the size that is announced matches the size that is shown; a change to one has to be made in
 * the other.
 */
#include "core/booksystem/sceneitems/games/countrypanels.hpp"

#include "core/app.hpp"
#include "core/booksystem/sceneitems/sceneitemabstract.hpp"

namespace pimbella {

namespace {

// Across, these measure from the device's left edge.
constexpr Size kFrameSize{252, 221};
constexpr Vec2 kFrameCorner{0, 180};
constexpr Vec2 kNameCentre{126, 372};
constexpr Vec2 kFlagCentre{118, 268.5F};
constexpr Size kBoxSize{252, 270};
constexpr float kBoxY = 475;
constexpr Vec2 kOriginPoint{121, 500};

constexpr Size kPieceSize{200, 180};

} // namespace

CountryReferencePanel::CountryReferencePanel(Engine& engine, const ItemSetup& game, float nameWidth) : Group(engine) {
    const std::string& country = game.app.gSelectedCountry;
    // A country without a known name gets an empty label.
    const std::string countryName = game.app.gCountryInfoManager.getCountryName(country).value_or("");
    fromDeviceLeft(*this, 0);
    addImage({game.resourcesPath + "flagbg.png", game.basePath}, kFrameSize, kFrameCorner).anchor = kTopLeft;
    addText({.text = countryName, .font = kTextFont, .fontSize = 48, .align = Align::Centre}, kNameCentre)
        .fitWidth(nameWidth);
    addImage(flagThumb(country), kFlagThumbSize, kFlagCentre);
}

CountryOriginBox::CountryOriginBox(Engine& engine, const ItemSetup& game)
    : Image(engine, {game.resourcesPath + "countryoriginbg.png", game.basePath}, kBoxSize) {
    anchor = kMiddleLeft;
    y = kBoxY;
    fromDeviceLeft(*this, 0);
}

Vec2 CountryOriginBox::originPoint() const {
    // The point is measured from the device's left edge, and the box's x turns it into game
    // coordinates: at x = -40 it is {81, 500}.
    return kOriginPoint + Vec2{x, 0};
}

float fitFactor(Size picture) {
    // The side that overflows more decides. A picture of 400 by 300 is limited by its width and
    // gets 200 / 400 = 0.5; one of 100 by 50 fits already and keeps 1.
    const bool tall = picture.height / picture.width > kPieceSize.height / kPieceSize.width;
    const float side = tall ? picture.height : picture.width;
    const float room = tall ? kPieceSize.height : kPieceSize.width;
    return side > room ? room / side : 1;
}

Need CountryPiece::need(const FileRef& picture, const XmlNode& puzzle, float scale) {
    const Size size = sizeOf(puzzle).value_or(kPieceSize);
    const float fit = fitFactor(size) * scale;
    return Need{}.picture(picture, Size{size.width * fit, size.height * fit});
}

CountryPiece::CountryPiece(Engine& engine, const FileRef& picture, const XmlNode& puzzle) : Group(engine) {
    const Size size = sizeOf(puzzle).value_or(kPieceSize);
    fit = fitFactor(size);
    rotation = puzzle.number("rotation", 0);
    addHitArea(kPieceSize);
    // Only the picture is shrunk, so the touch area keeps its full size and the group's own scale
    // stays free: at a fit of 0.5, a liftScale of 2 restores the picture.
    addImage(picture, size).setScale(fit);
}

} // namespace pimbella
