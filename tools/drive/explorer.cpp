/*
 * Plays through the map, the four games and the sticker album by working out each answer from the
 * content or the scene and touching the matching place. `travelTo` leads from the map into a
 * country's book, `playGames` solves the games in order, and the album methods find the page and
 * spot of a sticker. Positions from XML go through `onScreen`, and points inside a shape through
 * `localToContent`, before they reach the driver. Most steps end by waiting for a visible result,
 * which the next step relies on.
 */
#include "drive/explorer.hpp"

#include "core/booksystem/sceneitems/games/colourasreference.hpp"
#include "core/booksystem/sceneitems/games/traceableshape.hpp"
#include "core/libs/vectorimporter.hpp"
#include "engine/base/polygon.hpp"

namespace pimbella {

namespace {

void require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error("expected: " + what);
}

XmlNode withId(const std::vector<XmlNode>& elements, const std::string& id) {
    const auto found = std::ranges::find(elements, id, [](const XmlNode& element) { return element.text("id"); });
    require(found != elements.end(), "an element for " + id);
    return *found;
}

/// The point of a shape that lies farthest from its own edge and from the shapes above it.
Vec2 widestOpening(std::span<const VectorDrawing::Part> shapeAndThoseAbove) {
    constexpr float kGrid = 8;
    const Box& bounds = shapeAndThoseAbove.front().pShapeData.bounds;
    std::pair<float, Vec2> best{0, {}};
    // Tries a grid of points row by row. The inner loop moves the same point along x, and the
    // outer step takes it back to the left edge. In a 16 by 16 square with nothing above it, the
    // point 8 in from both edges wins with a room of 8.
    for (Vec2 point{bounds.xMin, bounds.yMin}; point.y < bounds.yMax; point = {bounds.xMin, point.y + kGrid}) {
        for (; point.x < bounds.xMax; point.x += kGrid) {
            // Starts above any distance that a point inside can have to the edge, so the first
            // edge measured replaces it.
            float room = bounds.width();
            for (const VectorDrawing::Part& part : shapeAndThoseAbove) {
                const std::vector<Vec2>& ring = part.pShapeData.points;
                // The point must lie inside the first shape and outside the others. The comparison
                // with the first part's address flips the test for that one.
                if (ringContains(ring, point) != (&part == &shapeAndThoseAbove.front())) room = 0;
                // Stops as soon as the room is no better than the best so far, as it can only
                // shrink. This also skips the edges when the point is in the wrong place.
                for (std::size_t i = 0; i < ring.size() && room > best.first; ++i) {
                    // The remainder joins the last point to the first, which closes the ring.
                    room = std::min(room, distanceToSegment(point, ring[i], ring[(i + 1) % ring.size()]));
                }
            }
            if (room > best.first) best = {room, point};
        }
    }
    return best.second;
}

} // namespace

std::vector<std::string> Explorer::countriesOf(const map::Continent& continent) const {
    std::vector<std::string> ids;
    const XmlNode icons =
        loadXml(driver.engine().files, fmt::format("{}{}icons/icons.xml", map::kFolder, continent.id));
    for (const XmlNode& icon : icons.children("icon")) ids.push_back(icon.text("id"));
    return ids;
}

// Reads the icon list of one continent after another until the country turns up. The result refers
// to an entry of `map::kContinents`, not to a local copy.
const map::Continent& Explorer::continentOf(const std::string& country) const {
    for (const map::Continent& continent : map::kContinents) {
        if (std::ranges::count(countriesOf(continent), country) > 0) return continent;
    }
    throw std::runtime_error(country + " is not on the map");
}

void Explorer::zoomTo(const map::Continent& continent) {
    driver.waitForScene(scene::kWorldMap);
    driver.tap({.item = continent.id}); // its name
    waitForZoom();
}

void Explorer::waitForZoom() {
    driver.wait(500ms);
}

void Explorer::openPopup(const std::string& country) {
    const Vec2 icon = driver.findAll({.item = country}).at(0).centre();
    // A touch outside the screen could not open the popup, so this failure is reported here,
    // before the wait for the scene would run out.
    require(driver.engine().screen.bounds().contains(icon), country + " on the screen");
    driver.tap(icon);
    driver.waitForScene(scene::kWorldMapPopup);
    // The scene name is the same for every country; the flag shows that the right icon was hit.
    require(driver.sees({.file = flagThumb(country)}), "the popup of " + country);
}

void Explorer::pressPlay() {
    driver.tap({.file = "playbutton.png"});
    driver.waitForScene(scene::kBookScene);
}

void Explorer::travelTo(const std::string& country) {
    zoomTo(continentOf(country));
    openPopup(country);
    pressPlay();
}

XmlNode Explorer::game(const char* id) const {
    const XmlNode layers = driver.app().gBookManager.getSceneById("geographygame").child("layers");
    return withId(withId(layers.children("layer"), "gameslayer").children("item"), id);
}

Vec2 Explorer::onScreen(const XmlNode& placed) const {
    // A missing `left` or `top` counts as 0. The design's origin is added because the content's
    // numbers do not know the size of the screen.
    return Vec2{placed.number("left", 0), placed.number("top", 0)} + designOrigin(driver.engine().screen.size());
}

void Explorer::waitForGame(const char* item) {
    const drive::Query panel{.file = "flagbg.png", .item = item};
    // The panel must be fully opaque, not just present. `sees` has to come first, because `find`
    // throws while there is no panel.
    require(driver.waitUntil([&] { return driver.sees(panel) && driver.find(panel).alpha == 1; }), item);
}

std::vector<std::vector<Vec2>> Explorer::outline() const {
    // The node found is a child of the shape, hence the parent. The cast to a reference throws if
    // that parent is of another type.
    const auto& shape = dynamic_cast<TraceableShape&>(*driver.find({.file = "placeholder_"}).object->parent());
    // A copy, because the points are changed to screen positions below and the shape must keep its
    // own.
    std::vector<std::vector<Vec2>> paths = shape.shapeData().paths;
    for (std::vector<Vec2>& path : paths) {
        for (Vec2& point : path) point = shape.localToContent(point);
    }
    return paths;
}

void Explorer::trace(std::span<const Vec2> path, float stride) {
    std::vector<Vec2> points{path.front()};
    for (const Vec2 target : path.subspan(1)) {
        // Fills long stretches so that no two touches are more than a stride apart: a line of 60
        // with a stride of 25 gives 0, 25, 50 and 60. Each corner is added exactly, so none is
        // cut. The stride must be above 0 or this never ends.
        while (distance(points.back(), target) > stride) {
            points.push_back(lerp(points.back(), target, stride / distance(points.back(), target)));
        }
        points.push_back(target);
    }
    driver.stroke(points);
}

void Explorer::traceOutline(float stride) {
    waitForGame("tracegame");
    for (const std::vector<Vec2>& path : outline()) trace(path, stride);
}

void Explorer::pickColour(int id) {
    // Colour ids count from 1 and the circles from 0; an id without a circle makes `at` throw.
    driver.tap(driver.findAll({.kind = "circle", .item = "flaggame"}).at(id - 1).centre());
}

std::vector<std::pair<Vec2, int>> Explorer::flagAreas() const {
    const auto& drawing = dynamic_cast<VectorDrawing&>(*driver.find({.kind = "polygon"}).object->parent());
    std::vector<std::pair<Vec2, int>> areas;
    // The span loses its first part each time round, so each shape is measured against those drawn
    // after it. Of A, B and C, A is tested with B and C above it, and C alone.
    for (std::span parts(drawing.shapes()); !parts.empty(); parts = parts.subspan(1)) {
        const int colour = integerOf(parts.front().pShapeData.properties, "colorId");
        // An unpainted shape gets no tap of its own, but it still covers the shapes below it in
        // the search.
        if (colour != ColourAsReference::kUnpainted)
            areas.emplace_back(drawing.localToContent(widestOpening(parts)), colour);
    }
    return areas;
}

void Explorer::paintFlag() {
    waitForGame("flaggame");
    // The areas are worked out once, before the first tap. Each colour is picked just before its
    // area is touched, since a tap on the flag does not say which colour is meant.
    for (const auto& [point, colour] : flagAreas()) {
        pickColour(colour);
        driver.tap(point);
    }
}

Vec2 Explorer::hand() const {
    return driver.find({.kind = "skeleton", .item = "continentgame"}).object->contentPosition();
}

void Explorer::touchContinent() {
    waitForGame("continentgame");
    driver.tap(hand());
}

Vec2 Explorer::gap() const {
    return onScreen(withId(game("placegame").child("puzzles").children("puzzle"), driver.app().gSelectedCountry));
}

void Explorer::placeCountry() {
    waitForGame("placegame");
    // The drag starts at the country's own background and ends at the place that the puzzle's
    // entry gives for the selected country.
    driver.drag(driver.centreOf({.file = "countryoriginbg", .item = "placegame"}), gap());
}

void Explorer::playGames() {
    // Each call waits for its own panel first, so the order here must match the order in which the
    // games appear.
    traceOutline();
    paintFlag();
    touchContinent();
    placeCountry();
    driver.waitForScene(scene::kGameCompleted);
}

void Explorer::openSuitcase() {
    driver.tap(driver.waitFor({.animation = "waitfortouch"}).centre());
    // Waits for the picture of the selected country, and throws if the tap did not bring it out.
    driver.waitFor({.file = "gamecompleted/" + driver.app().gSelectedCountry + ".png"});
}

void Explorer::goBack(const char* expectedScene) {
    driver.tap({.file = kBackButtonPicture});
    driver.waitForScene(expectedScene);
}

void Explorer::openFromMenu(const char* button, const char* expectedScene) {
    driver.waitForScene(scene::kMainMenu);
    driver.tap({.item = button});
    driver.waitForScene(expectedScene);
}

XmlNode Explorer::stickerEntry(const std::string& country) const {
    return withId(loadXml(driver.engine().files, "specialgames/stickers/images/stickers.xml").children("item"),
                  country);
}

Vec2 Explorer::spotOf(const std::string& country) const {
    return onScreen(stickerEntry(country));
}

void Explorer::turnToPageOf(const std::string& country) {
    const std::string wanted = "images/page" + stickerEntry(country).text("page");
    while (!driver.sees({.file = wanted})) {
        const std::string shown = *driver.find({.file = "images/page"}).file;
        // Cuts off the folders before the last "images/" and compares as text: "images/page2.png"
        // is less than "images/page4", so the way is onwards.
        const bool onwards = shown.substr(shown.rfind("images/")) < wanted;
        const Box button = driver.find({.file = onwards ? "nextbutton" : "previousbutton"}).bounds;
        driver.tap(button.pointAt({onwards ? 0.8F : 0.2F, 0.5F})); // the end that sticks out of the book
        // The old page must be gone before the loop looks again, or it would choose a direction
        // from the page it is leaving.
        require(driver.waitUntil([&] { return !driver.sees({.file = shown}); }), "another page");
    }
}

void Explorer::pullSticker(const std::string& country, Vec2 to) {
    const Vec2 from = driver.centreOf({.file = stickerFile(country)});
    const Vec2 tug{0, -10};
    // The tug is part of the whole movement: with `to` at (300, 200), the finger lifts at (300,
    // 190).
    driver.stroke(std::array{from, from + tug, to + tug});
}

} // namespace pimbella
