/*
 * Runs a round of colouring: each shape of the drawing becomes an area with a wanted colour id,
 * and a tap paints the area in the palette's selected colour. nextIteration builds the areas
 * first, because applySeries then rewrites their wanted ids by position. A wrong paint locks the
 * game, wipes the wrong areas after a delay and unlocks it; when no area is wrong any more, the
 * game stays locked and its completion is scheduled. The palette refuses colour changes under the
 * same lock, pGameFinished.
 */
#include "core/booksystem/sceneitems/games/colourasreference.hpp"

#include "core/app.hpp"
#include "core/booksystem/sceneitems/games/countrypanels.hpp"
#include "core/booksystem/sceneitems/games/palette.hpp"
#include "core/booksystem/sceneitems/sceneitemabstract.hpp"
#include "core/libs/particledesigner.hpp"
#include "core/libs/vectorimporter.hpp"

namespace pimbella {

namespace {
constexpr VectorOptions kDrawingOptions{.bezierSubdivisions = 5, .strokeWidthScalar = 2, .autoCenter = true};
constexpr Millis kWipeDelay = 500ms;
constexpr Millis kWrongLockTime = 300ms;
} // namespace

ColourAsReference::ColourAsReference(const ItemSetup& setup)
    : GameAbstract(setup),
      palette(pGameGroup.add<Palette>(Palette::Setup{
          .menu = pItemXML.child("menu"),
          .sounds = app.gSoundManager,
          .addPicture = [this](Group& parent, const XmlNode& element) -> Image& { return addPicture(parent, element); },
          .locked = [this] { return pGameFinished; }})) {
    palette.y = kDesignCentre.y;
    fromDeviceRight(palette, 0);
    pGameGroup.add<CountryReferencePanel>(setup);
}

Need ColourAsReference::need() const {
    const XmlNode drawings = pItemXML.child("drawings");
    Need need;
    for (const XmlNode& element : drawings.children("drawing")) {
        if (element.attribute("id") != app.gSelectedCountry) continue;
        need.picture(fileInFolder(drawings.text("path") + element.text("id") + ".png"), sizeOf(drawings));
    }
    return need;
}

void ColourAsReference::nextIteration() {
    // The areas hold bare pointers to shapes inside the flag, so both have to go together.
    flag.remove();
    areas.clear();
    pGameFinished = false;
    const XmlNode drawings = pItemXML.child("drawings");
    const XmlNode element = getCountryXML(drawings.children("drawing"));
    if (!element) return;

    const std::string name = drawings.text("path") + element.text("id");
    flag = pGameGroup.addGroup({drawings.number("left", 0), drawings.number("top", 0)});
    auto& drawing = flag->add<VectorDrawing>(fileInFolder(name + ".json"), kDrawingOptions);
    drawing.moveTo({element.number("xoffset", 0), element.number("yoffset", 0)});
    drawing.setScale(element.number("scalefactor", 1));
    flag->addImage(fileInFolder(name + ".png"), sizeOf(drawings).value_or(Size{}));

    addAreas(drawing);
    applySeries(element.number("serielength", 0));
}

void ColourAsReference::addAreas(const VectorDrawing& drawing) {
    for (const auto& [shape, data] : drawing.shapes()) {
        shape->alpha = 1;
        // The tap keeps an index because areas is still growing: a pointer to an element would
        // dangle once the vector reallocates.
        shape->whenTapped([this, index = areas.size()] { paintVectorialBackgroundArea(areas[index]); });
        // A shape without a colorId wants kUnpainted, so it counts as right for as long as nobody
        // paints it.
        areas.push_back({shape, integerOf(data.properties, "colorId", kUnpainted)});
    }
}

void ColourAsReference::applySeries(float length) {
    // A length of at least 1 puts the first area into the series, so the modulo below never
    // divides by zero.
    if (length < 1 || palette.colorCount() == 0) return;
    std::vector<int> series;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (static_cast<float>(i + 1) > length) {
            // The series repeats: with length 3 and the colours 2, 5, 1, the area at index 3 wants
            // 2 and the one at index 7 wants 5, since 7 % 3 is 1.
            areas[i].solution = series[i % series.size()];
            continue;
        }
        series.push_back(app.engine.random.between(1, palette.colorCount()));
        areas[i].shape->fill.color = palette.colorOf(series.back());
        // A pattern area can't be painted over. Its ids stay as addAreas left them; only its
        // colour changes.
        areas[i].shape->clearListeners();
    }
}

void ColourAsReference::paintVectorialBackgroundArea(Area& area) {
    area.current = palette.selectedId();
    area.shape->fill.color = palette.colorOf(area.current);
    playSound("snap");
    if (!pGameFinished) checkResult(area);
}

void ColourAsReference::checkResult(const Area& painted) {
    // Untouched areas count as wrong too, so an empty list means that the flag is done.
    std::vector<Area*> wrongAreas;
    for (Area& area : areas) {
        if (area.isWrong()) wrongAreas.push_back(&area);
    }
    if (painted.isWrong()) {
        pGameFinished = true;
        // The pointers outlast the delay: areas changes only in nextIteration, and startGame
        // cancels this timer before a new round.
        return pTimer.restart(kWipeDelay, [this, wrongAreas] { finalAnimation(wrongAreas); });
    }

    burstStars(pGameGroup, pGameGroup.contentToLocal(painted.shape->contentBounds().centre()));
    if (!wrongAreas.empty()) return playSound("gameok");
    pGameFinished = true;
    playSound("gamecompleted");
    completeLater();
}

void ColourAsReference::finalAnimation(const std::vector<Area*>& wrongAreas) {
    for (Area* area : wrongAreas) {
        area->shape->fill.color = kWhite;
        area->current = kUnpainted;
    }
    // The lock from checkResult carries on, 500 ms before the wipe and 300 ms after it.
    badAnswer(kWrongLockTime);
}

} // namespace pimbella
