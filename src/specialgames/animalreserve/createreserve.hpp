#pragma once

#include "core/appscene.hpp"
#include "core/libs/circularscroll.hpp"

namespace pimbella::reserve {

/// The overlay in which the child picks a free avatar and a landscape. PLAY opens the board, which makes the reserve.
class CreateReserve : public AppScene {
public:
    CreateReserve(App& app, const SceneSetup& setup);

    /// What it shows, so that the list can get it ready as the child presses the button that opens it.
    static Need need(Files& files);

private:
    struct Avatar {
        int pId;
        Group* group;
        Image* pSelectedFrame;
    };

    void didShow() override;
    void willHide() override;
    void didHide() override;

    void addHeading(const std::string& key, float y);
    void addAvatars();
    void addCarousel();
    void addPlayButton();
    void selectAvatar(int avatarId);
    void makePlayJump();
    void startGame();

    CircularScroll& carousel = app.runState<CircularScroll>();
    std::vector<Avatar> avatars;
    int pSelectedAvatar = 0;
    Group* playButton = nullptr;
};

} // namespace pimbella::reserve
