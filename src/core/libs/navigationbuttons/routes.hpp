#pragma once

#include "core/helpers.hpp"

namespace pimbella {

/// Going back from a scene whose name contains `from` leads to the scene `to`.
struct Route {
    const char* from;
    const char* to;
};

/// Where the first route that fits leads, or null.
constexpr const char* followRoutes(std::span<const Route> routes, std::string_view sceneName) {
    for (const Route& route : routes) {
        if (contains(sceneName, route.from)) return route.to;
    }
    return nullptr;
}

} // namespace pimbella
