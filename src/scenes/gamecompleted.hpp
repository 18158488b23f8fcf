#pragma once

#include "core/appscene.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace pimbella {

/// Celebrates the end of a country's book, records it, and leads back to the world map. The first time, Pimbella makes
/// way for a suitcase, which the child opens to find the country's card.
class GameCompleted : public AppScene {
public:
    GameCompleted(App& app, const SceneSetup& setup);

private:
    void willShow(const SceneParams& params) override;
    void didShow() override;
    void willHide() override;

    void cheer();
    void dropSuitcase();
    void waitForTap();
    void openSuitcase();
    void giveReward();
    void showRays();
    void showCard();

    void sayOneOf(const char* line, int count) const;
    void playEffect(const char* name) const;
    void leaveAfter(Millis delay);

    Handle<Skeleton> character;
    Handle<Skeleton> suitcase;
    Handle<Image> rays;
    Handle<Image> card; ///< Only when the reward is due.
};

} // namespace pimbella
