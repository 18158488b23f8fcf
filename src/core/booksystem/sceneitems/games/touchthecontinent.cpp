/*
 * Judges a tap by the area that receives it: nextIteration stacks one full-size area for misses
 * and a masked one for each right continent, and each hands its continent, or none, to
 * onTapContinent. A miss locks the game for a moment through badAnswer; a hit locks it, celebrates
 * and schedules the completion. need announces the same masks, background and piece that
 * nextIteration uses, so the two have to change together.
 */
#include "core/booksystem/sceneitems/games/touchthecontinent.hpp"

#include "core/app.hpp"
#include "core/libs/instructions/tap.hpp"
#include "core/libs/particledesigner.hpp"

namespace pimbella {

namespace {

constexpr Millis kWrongLockTime = 100ms;

// In game coordinates, since the hint is added to the game group.
constexpr std::pair<std::string_view, Vec2> kHintPoints[] = {
    {"europe", {748, 401}}, {"northam", {421, 403}},  {"southam", {538, 590}},
    {"africa", {757, 523}}, {"oceania", {1073, 620}}, {"asia", {957, 386}},
};

Vec2 hintPointOf(std::string_view continent) {
    for (const auto& [id, point] : kHintPoints) {
        if (id == continent) return point;
    }
    // A continent that is not in the table gets its hint in the middle of the picture.
    return kDesignCentre;
}

} // namespace

TouchTheContinent::TouchTheContinent(const ItemSetup& setup)
    : GameAbstract(setup), world(pGameGroup.addGroup(kDesignCentre)),
      originBox(pGameGroup.add<CountryOriginBox>(setup)) {
    pGameGroup.add<CountryReferencePanel>(setup);
}

FileRef TouchTheContinent::maskOf(const std::string& continent) const {
    return fileInFolder("touchcontinent/" + continent + "mask.png");
}

FileRef TouchTheContinent::background() const {
    return fileInFolder("touchcontinent/background.png");
}

Need TouchTheContinent::need() const {
    Need need;
    need.picture(background(), kDesignArea);
    for (const XmlNode& puzzle : countryPuzzles()) {
        for (const auto& right : {puzzle.attribute("secondcontinent"), puzzle.attribute("continent")}) {
            // A country on one continent has no secondcontinent, and that entry is skipped.
            if (right) need.mask(maskOf(*right));
        }
        need += CountryPiece::need(fileInFolder(puzzle.value()), puzzle);
    }
    return need;
}

void TouchTheContinent::nextIteration() {
    // This clears the tap areas and the picture in one go. The piece lives in the game group
    // instead and is removed by itself.
    world.removeChildren();
    piece.remove();
    pGameFinished = false;
    const XmlNode puzzle = getCountryXML(pXMLPuzzles);
    if (!puzzle) return;

    const std::string continent = puzzle.text("continent");
    // The miss area goes in first, so that it lies beneath the masked ones and gets the taps that
    // they leave.
    addTapArea(std::nullopt);
    for (const auto& right : {puzzle.attribute("secondcontinent"), std::optional(continent)}) {
        if (right) addTapArea(right).setMask(maskOf(*right));
    }
    world.addImage(background(), kDesignArea);

    piece = pGameGroup.add<CountryPiece>(fileInFolder(puzzle.value()), puzzle);
    piece->moveTo(originBox.originPoint());
    // The hand is made once: a game started again keeps the one that it has, where it was and as it was.
    if (pInstructions) return;
    pInstructions = pGameGroup.add<TapHint>(hintPointOf(continent));
    pInstructions->startAnimation();
}

/// A tap on an area without a continent is a miss.
Rect& TouchTheContinent::addTapArea(const std::optional<std::string>& continent) {
    Rect& area = world.addHitArea(kDesignArea);
    area.onTap([this, continent](const Tap& tap) {
        onTapContinent(tap, continent);
        // The tap ends here, so the areas beneath don't judge it as well.
        return true;
    });
    return area;
}

void TouchTheContinent::onTapContinent(const Tap& tap, const std::optional<std::string>& continent) {
    if (pGameFinished) return;
    // Only the miss area carries no continent.
    if (!continent) return badAnswer(kWrongLockTime);

    // Further taps are ignored from here on; a miss during the celebration would otherwise take
    // the timer from completeLater.
    pGameFinished = true;
    app.gSoundManager.directPlayVoiceOff(*continent + ".mp3");
    burstStars(pGameGroup, pGameGroup.contentToLocal(tap.position));
    // The hint exists whenever an area can be tapped, as nextIteration makes sure of both. Hiding
    // it keeps the handle set, so no second hand is made later.
    pInstructions->hide();
    playSound("completed");
    completeLater();
}

} // namespace pimbella
