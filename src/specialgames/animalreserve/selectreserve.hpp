#pragma once

#include "core/appscene.hpp"
#include "specialgames/animalreserve/paperbin.hpp"
#include "specialgames/animalreserve/savedgamesmanager.hpp"

namespace pimbella::reserve {

/// The list of reserves, each shown as its avatar. A tap opens one; dragging it to the bin deletes it, after a
/// question. While there is room, a last button makes a new one.
class SelectReserve : public SoleScene {
public:
    SelectReserve(App& app, const SceneSetup& setup);

private:
    struct Avatar {
        Group* group;
        std::string pGameId;
    };

    struct Grip {
        int finger = 0;
        Vec2 offset; ///< From the avatar to the finger.
    };

    void willShow(const SceneParams& params) override;
    void didShow() override;
    void willHide() override;

    void addAvatars();
    void addNewGameButton();
    Vec2 gridPosition() const;
    std::size_t indexOf(const Group& avatar) const;
    void createNewGame();
    void onSelectUser(Group& avatar, const Touch& touch);
    void letGo(Group& avatar, float distanceToBin);
    void askToDelete(Group& avatar);
    void onDeleteUser(Group& avatar, bool confirmed);
    void arrange();
    void showDeleteInstructions();

    SavedGamesManager savedGames{engine.files};
    PaperBin* bin = nullptr;
    Group* grid = nullptr;
    std::vector<Avatar> avatars; ///< In the order of their slots.
    Handle<Group> newGameButton;
    Handle<Group> flying; ///< Into the bin.
    Handle<Group> hint;
    std::optional<Grip> grip;
    Timer autoOpen{untilHidden};
    std::optional<Ticket> creatorReady; ///< What the creator shows, from the moment the child presses its button.
};

} // namespace pimbella::reserve
