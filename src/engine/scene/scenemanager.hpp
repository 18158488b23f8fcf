#pragma once

#include "engine/scene/scene.hpp"

#include <deque>
#include <map>

namespace engine {

/// Named scenes, of which one shows, and at most one modal overlay above it.
///
/// A change takes a picture of the outgoing frame, hides the old scene and closes its overlay, creates the new scene if
/// it does not exist, runs its `willShow`, fades from the picture with input held back, and runs its `didShow`. So the
/// old scene already counts as hidden during the new one's `willShow`. A change asked for during a fade ends that fade
/// first; one asked for from inside another waits for it.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>(const SceneSetup&)>;

    explicit SceneManager(Engine& engine);

    void define(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
    bool knows(const std::string& name) const { return factories_.contains(name); }

    /// An unknown name is logged, changes nothing and gives false.
    bool gotoScene(const std::string& name, const SceneOptions& options = {});
    bool showOverlay(const std::string& name, const SceneOptions& options = {});

    /// The overlay stops counting as open at once, and is destroyed when it has faded out.
    void hideOverlay(Millis fade = 0ms);

    /// Discards a scene that is not showing, so that it is built afresh when next entered.
    void removeScene(const std::string& name);
    void removeHidden();

    /// Discards everything without hiding it first, for the end of the run.
    void clear();

    const std::string& currentName() const { return currentName_; }
    const std::optional<std::string>& overlayName() const { return overlayName_; }
    Scene* current() const;
    Scene* overlay() const { return overlay_.get(); }
    bool fading() const { return afterFade_ != nullptr; }

    /// Around the part of a change in which the new scene is built, for tools that time it.
    Signal<> onChangeBegins;
    Signal<> onChangeEnds;

private:
    void request(std::function<void()> change);
    void changeScene(const std::string& name, const SceneOptions& options);
    void openOverlay(const std::string& name, const SceneOptions& options);
    void closeOverlay(Millis fade);
    std::unique_ptr<Scene> build(const std::string& name, Group& layer, const SceneParams& params);
    void beginHiding(Scene& scene);
    void discard(std::unique_ptr<Scene> scene);
    void fade(DisplayObject& object, float alpha, Millis time, std::function<void()> then);
    void endFade();
    bool check(const std::string& name) const;

    Engine& engine_;
    Group& sceneLayer_;
    Group& overlayLayer_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::unique_ptr<Scene>> scenes_;
    std::string currentName_;
    std::unique_ptr<Scene> overlay_;
    std::unique_ptr<Scene> closing_; ///< An overlay that is fading out.
    std::optional<std::string> overlayName_;
    std::deque<std::function<void()>> waiting_;
    bool changing_ = false;
    Connection fadeTween_;
    Millis fadeTime_{};
    std::function<void()> afterFade_;
};

} // namespace engine
