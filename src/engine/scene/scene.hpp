#pragma once

#include "engine/display/group.hpp"

#include <any>

namespace engine {

/// What a scene is entered with: one struct of the scene's own choosing, or nothing.
class SceneParams {
public:
    SceneParams() = default;
    template <class T>
    SceneParams(T params) : value_(std::move(params)) {} // NOLINT(google-explicit-constructor)

    /// Null when there are no params, or params of another type.
    template <class T>
    const T* find() const {
        return std::any_cast<T>(&value_);
    }

    /// The params, or a `T` with its defaults.
    template <class T>
    T get() const {
        return find<T>() != nullptr ? *find<T>() : T{};
    }

private:
    std::any value_;
};

struct SceneOptions {
    Millis fade = 0ms;
    SceneParams params;
};

struct SceneSetup {
    Group& view;
    const SceneParams& params;
};

/// A screen or an overlay. Its constructor builds it into `view`.
///
/// When a scene is discarded, `destroy` runs, its view is removed and everything that it owns as a scope is cancelled.
/// The object itself is freed at the end of the frame, so a handler may safely leave its own scene.
class Scene : public Scope {
public:
    explicit Scene(const SceneSetup& setup) : Scope(setup.view.clock()), view(setup.view), untilHidden(clock()) {}
    virtual ~Scene() = default;

    Group& view;

    /// Owns what must stop when the scene is next hidden.
    Scope untilHidden;

protected:
    virtual void willShow(const SceneParams& /*params*/) {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}
    virtual void destroy() {}

private:
    friend class SceneManager;
};

} // namespace engine
