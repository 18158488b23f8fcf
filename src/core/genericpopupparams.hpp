#pragma once

#include "core/prelude.hpp"

namespace pimbella {

/// What the yes/no popup is opened with. The buttons' labels are those of its layout.
struct GenericPopupParams {
    std::optional<std::string> message;
    std::optional<std::string> okbuttontext;
    std::optional<std::string> cancelbuttontext; ///< Its presence gives the popup its "no" button.
    SoundRef audioHandler;                       ///< The question, spoken.
    std::function<void(bool yes)> callback;
    std::function<void()> onUnanswered; ///< It was closed by the back button, the back key or a change of scene.
};

} // namespace pimbella
