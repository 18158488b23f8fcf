#pragma once

#include "core/booksystem/sceneitems/sceneitem.hpp"

namespace pimbella {

/// What a game tells about itself when it raises "startgame", in the fields "level", "sceneName", "module" and
/// "book".
struct GameStart {
    int level = 1;
    std::optional<std::string> sceneName;
    std::string module;
    std::optional<std::string> book;

    bool operator==(const GameStart&) const = default;
};

/// The base of the item type "game": an area with its own coordinates, sounds, an optional play button, and the
/// puzzles of a level. A book starts a game, which plays the selected country's puzzle and raises "startgame",
/// "gameKO" and "gameCompleted". All that a game shows and schedules belongs to its root group, and ends with it.
class GameAbstract : public SceneItem {
public:
    /// Starts from scratch, at once or after the play button.
    void startGame(int level = 1);

    /// What the game is going to show for the selected country, so that it can be prepared while another plays.
    virtual Need need() const { return {}; }

    /// Raised as the game starts.
    Signal<> onStart;

protected:
    explicit GameAbstract(const ItemSetup& setup);

    /// Clears what an earlier iteration left, and sets up the country's puzzle.
    virtual void nextIteration() = 0;

    /// The puzzles of every level that serve the selected country, in the file's order. Quiet, and draws no random
    /// numbers, so that asking changes nothing.
    std::vector<XmlNode> countryPuzzles() const;

    /// The first element that serves the selected country. When there is none, that is logged and the node is false.
    XmlNode getCountryXML(const std::vector<XmlNode>& elements) const;

    FileRef fileInFolder(const std::string& name) const { return {pResourcePath + name, pBasePath}; }

    /// The picture that an element names, at the element's size.
    Image& addPicture(Group& parent, const XmlNode& element) const;

    /// A sound that the book did not declare plays nothing.
    void playSound(const std::string& id) const;

    /// Says no, and locks the game for a while.
    void badAnswer(Millis lockTime);

    /// Raises "gameCompleted" when the child has had time to enjoy the success.
    void completeLater();

    App& app;
    const Root pBasePath;
    Group& root;       ///< Its origin is the centre of the game area.
    Group& pGameGroup; ///< In game coordinates. It stays put whatever sticks out of the area.
    std::vector<XmlNode> pXMLPuzzles;
    bool pGameFinished = false; ///< While true, answers are ignored.
    Timer pTimer{root};         ///< The one pending step.

private:
    void addPlayOverlay(const XmlNode& button, Size area);
    void onPlayButtonRelease();
    void loadSoundHandlers();
    std::vector<XmlNode> getXMLPuzzles(int level) const;

    GameStart start;
    std::map<std::string, SoundRef> pSoundHandlers;
    Handle<Group> pBlackBg;
    Handle<Image> pPlayButton;
};

} // namespace pimbella
