#pragma once

#include "core/appscene.hpp"

namespace pimbella {

class ElasticButton;

struct CountryPopupParams {
    std::string countryId;
};

/// Presents a country above the world map, with the button that opens the geography book for it.
class WorldMapPopup : public AppScene {
public:
    WorldMapPopup(App& app, const SceneSetup& setup);

private:
    void didShow() override;

    void addFacts(Group& panel) const;
    void tryToPlayGame();
    void playGame(bool repetition = true);

    const std::string countryId;
    Handle<ElasticButton> playButton;
};

} // namespace pimbella
