#pragma once

#include "drive/driver.hpp"
#include "scenes/map/continents.hpp"

namespace pimbella {

/// Plays the geography activities as a child who knows the answers: it reads them from the content, and acts by
/// touches alone. A step that does not lead where it should throws.
class Explorer {
public:
    explicit Explorer(Driver& driver) : driver(driver) {}

    // The map.
    const map::Continent& continentOf(const std::string& country) const;
    std::vector<std::string> countriesOf(const map::Continent& continent) const;
    void zoomTo(const map::Continent& continent);
    void waitForZoom();
    void openPopup(const std::string& country);
    void pressPlay();

    /// From the whole map into the country's book.
    void travelTo(const std::string& country);

    // The games. Each step first waits for its game.
    void waitForGame(const char* item);
    std::vector<std::vector<Vec2>> outline() const; ///< The paths to trace, on the screen.
    void trace(std::span<const Vec2> path, float stride = 25);
    void traceOutline(float stride = 25);
    void pickColour(int id);
    std::vector<std::pair<Vec2, int>> flagAreas() const; ///< Where each area is widest open, and its colour.
    void paintFlag();
    Vec2 hand() const;
    void touchContinent();
    Vec2 gap() const;
    void placeCountry();
    void playGames();

    // The reward and the album.
    void openSuitcase();
    void goBack(const char* expectedScene);
    void openFromMenu(const char* button, const char* expectedScene);
    Vec2 spotOf(const std::string& country) const;
    void turnToPageOf(const std::string& country);
    void pullSticker(const std::string& country, Vec2 to);

    static std::string stickerFile(const std::string& country) { return "stickers/images/" + country + ".png"; }

private:
    XmlNode game(const char* id) const;
    XmlNode stickerEntry(const std::string& country) const;
    Vec2 onScreen(const XmlNode& placed) const;

    Driver& driver;
};

} // namespace pimbella
