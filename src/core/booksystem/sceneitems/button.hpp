#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"
#include "engine/widgets/pushbutton.hpp"

namespace pimbella {

/// The item type "button": it looks pressed while pressed, and what it does comes from the item's actions.
class ButtonItem : public SceneItemAbstract {
public:
    explicit ButtonItem(const ItemSetup& setup);

    void setEnabled(bool enabled) const;
    void setLabel(std::string text) const;

    Handle<PushButton> pMainObj;
};

} // namespace pimbella
