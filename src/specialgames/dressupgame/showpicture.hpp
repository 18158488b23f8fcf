#pragma once

#include "core/appscene.hpp"
#include "specialgames/dressupgame/savedpicturesmanager.hpp"

namespace pimbella::dressup {

struct PictureParams {
    std::string model; ///< A photo's file name in the documents directory.
};

/// The overlay that shows one photo large, with a bin to throw it away. A tap anywhere else closes it.
class ShowPicture : public AppScene {
public:
    ShowPicture(App& app, const SceneSetup& setup);

private:
    void didShow() override;
    void willHide() override;

    void deletePicture();

    const std::string name;
    SavedPicturesManager store{engine};
    Group& photo;
};

} // namespace pimbella::dressup
