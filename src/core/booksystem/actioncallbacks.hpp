#pragma once

#include "core/booksystem/actionsmanager.hpp"

namespace pimbella {

/// One run of an action, for one of its targets.
struct ActionCall {
    App& app;
    ActionsManager& manager;
    const ActionRecord& action;
    SceneItem* target; ///< Null when no item has the id.
};

/// Does what the action's callback names. An unknown name, or a target of the wrong kind, does nothing.
void runCallback(const ActionCall& call);

} // namespace pimbella
