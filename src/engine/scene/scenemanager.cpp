/*
 * Runs changes of scene and overlay one at a time. Public calls wrap a change in a closure for
 * `request`, which ends a running fade, makes the change, and then runs those asked for meanwhile.
 * A change sets its scene up at once and leaves the last step, such as `didShow`, to `fade`, which
 * keeps it in `afterFade_` until `endFade` calls it. That pending function is also what marks a
 * fade as running. Discarded scenes go to the engine, to be freed after the frame.
 */
#include "engine/scene/scenemanager.hpp"

#include "engine/engine.hpp"

#include <utility>

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), sceneLayer_(engine.stage.addGroup()), overlayLayer_(engine.stage.addGroup()) {}

bool SceneManager::check(const std::string& name) const {
    if (!knows(name)) engine_.log.print("[Scenes] - No such scene: {}", name);
    return knows(name);
}

bool SceneManager::gotoScene(const std::string& name, const SceneOptions& options) {
    if (!check(name)) return false;
    // Name and options are copied, because the change may wait in `waiting_` after the caller's
    // arguments are gone.
    request([=, this] { changeScene(name, options); });
    return true;
}

bool SceneManager::showOverlay(const std::string& name, const SceneOptions& options) {
    if (!check(name)) return false;
    request([=, this] { openOverlay(name, options); });
    return true;
}

void SceneManager::hideOverlay(Millis fade) {
    if (overlayName_) request([=, this] { closeOverlay(fade); });
}

void SceneManager::request(std::function<void()> change) {
    if (changing_) return waiting_.push_back(std::move(change));

    // Ending a fade runs `didShow`, where a relay starts the next change and with it another fade.
    while (fading()) endFade();
    changing_ = true;
    change();
    changing_ = false;
    // A change without a fade is finished here, after `changing_` is cleared, so that a change
    // asked for in `didShow` runs directly instead of being queued.
    if (fadeTime_ <= 0ms) endFade();

    if (waiting_.empty()) return;
    std::function<void()> next = std::move(waiting_.front());
    waiting_.pop_front();
    request(std::move(next));
}

void SceneManager::changeScene(const std::string& name, const SceneOptions& options) {
    onChangeBegins.emit();
    const Screen& screen = engine_.screen;
    // At launch there is nothing to fade from but black, which needs no full-screen picture in the first frame.
    const TextureRef outgoing =
        current() != nullptr ? screen.snapshot(engine_.stage, screen.bounds(), kBlack) : nullptr;

    if (Scene* old = current()) {
        beginHiding(*old);
        old->view.visible = false;
        old->didHide();
    }
    closeOverlay(0ms);

    currentName_ = name;
    // A scene that exists keeps its state and gets the new params through `willShow` alone.
    if (!scenes_.contains(name)) scenes_.emplace(name, build(name, sceneLayer_, options.params));
    Scene& scene = *current();
    scene.view.visible = true;
    scene.willShow(options.params);

    DisplayObject& picture = outgoing ? static_cast<DisplayObject&>(overlayLayer_.add<Image>(outgoing, screen.size()))
                                      : overlayLayer_.addRect(screen.size(), {}, kBlack);
    picture.moveTo(screen.centre());
    fade(picture, 0, options.fade, [&picture, &scene] {
        picture.remove();
        scene.didShow();
    });
    onChangeEnds.emit();
}

void SceneManager::openOverlay(const std::string& name, const SceneOptions& options) {
    onChangeBegins.emit();
    closeOverlay(0ms);
    overlayName_ = name;
    sceneLayer_.touchable = false;
    overlay_ = build(name, overlayLayer_, options.params);
    Scene& overlay = *overlay_;
    overlay.willShow(options.params);
    overlay.view.alpha = 0;
    engine_.screen.prepareWhole(overlay.view);
    fade(overlay.view, 1, options.fade, [&overlay] {
        // Set outright, as ending the fade early stops the tween halfway.
        overlay.view.alpha = 1;
        overlay.didShow();
    });
    onChangeEnds.emit();
}

void SceneManager::closeOverlay(Millis fadeTime) {
    if (!overlay_) return;
    // Held in `closing_` during the fade, since the tween and `finish` still need it.
    closing_ = std::move(overlay_);
    overlayName_.reset();
    sceneLayer_.touchable = true;
    beginHiding(*closing_);
    const auto finish = [this] {
        closing_->didHide();
        discard(std::move(closing_));
    };
    if (fadeTime <= 0ms) return finish();
    fade(closing_->view, 0, fadeTime, finish);
}

std::unique_ptr<Scene> SceneManager::build(const std::string& name, Group& layer, const SceneParams& params) {
    return factories_.at(name)({layer.addGroup(), params});
}

void SceneManager::beginHiding(Scene& scene) {
    scene.willHide();
    scene.untilHidden.cancelAll();
    engine_.input.dropTouchesIn(scene.view);
}

void SceneManager::discard(std::unique_ptr<Scene> scene) {
    Group& view = scene->view;
    scene->destroy();
    // Needed again for a scene that was not hidden first, as in `clear`, and for what `destroy`
    // may have added.
    scene->untilHidden.cancelAll();
    scene->close();
    // The scene is freed before its view, so that the destructors of its members may still touch what they show.
    engine_.freeAfterFrame(std::move(scene));
    view.remove();
}

void SceneManager::fade(DisplayObject& object, float alpha, Millis time, std::function<void()> then) {
    afterFade_ = std::move(then);
    fadeTime_ = time;
    engine_.input.hold(true);
    // The layer owns the tween, so that a scene which cancels the tweens of its view cannot stall the fade.
    fadeTween_ =
        overlayLayer_.tween({.values = {{&object.alpha, alpha}}, .time = time, .onComplete = [this] { endFade(); }});
}

void SceneManager::endFade() {
    if (!fading()) return;
    fadeTween_.cancel();
    engine_.input.hold(false);
    // The function is taken out before it runs, so `fading` is already false inside it and it can
    // start another fade without losing that one's function.
    std::exchange(afterFade_, nullptr)();
}

void SceneManager::removeScene(const std::string& name) {
    if (name == currentName_) return;
    if (auto entry = scenes_.extract(name)) discard(std::move(entry.mapped()));
}

void SceneManager::removeHidden() {
    std::vector<std::string> names;
    names.reserve(scenes_.size());
    // The names are copied first, because `removeScene` takes entries out of the map being walked.
    for (const auto& entry : scenes_) names.push_back(entry.first);
    for (const std::string& name : names) removeScene(name);
}

void SceneManager::clear() {
    // Left true, so that changes asked for while scenes are destroyed only join `waiting_`, which
    // is emptied at the end. With the current name cleared, `removeHidden` takes the showing scene
    // too. `afterFade_` is dropped without being called, as it refers to scenes discarded here.
    changing_ = true;
    fadeTween_.cancel();
    if (closing_) discard(std::move(closing_));
    if (overlay_) discard(std::move(overlay_));
    overlayName_.reset();
    currentName_.clear();
    removeHidden();
    afterFade_ = nullptr;
    waiting_.clear();
}

Scene* SceneManager::current() const {
    const auto entry = scenes_.find(currentName_);
    return entry == scenes_.end() ? nullptr : entry->second.get();
}

} // namespace engine
