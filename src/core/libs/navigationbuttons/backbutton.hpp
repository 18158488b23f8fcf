#pragma once

#include "core/prelude.hpp"

namespace pimbella {

/// The picture of every back button, and its size.
inline constexpr const char* kBackButtonPicture = "resource/common/backbutton.png";
inline constexpr Size kBackButtonSize{182, 83};

struct SceneHistoryEntry {
    std::string scene;
    SceneOptions params;
};

/// The one back button above all scenes, and the history of scene changes that it walks. Screens only decide whether
/// it is visible.
class BackButton : public Image {
public:
    /// `corner` is where its top-right corner goes.
    BackButton(Engine& engine, App& app, Vec2 corner);

    /// One step back: closes an overlay, else follows the current scene's fixed route, else the history.
    void doAction();

    void addHistory(const std::string& sceneName, const SceneOptions& options);

    /// The most recent first.
    const std::vector<SceneHistoryEntry>& history() const { return pHistory; }

private:
    App& app;
    std::vector<SceneHistoryEntry> pHistory;
};

} // namespace pimbella
