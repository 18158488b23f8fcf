#pragma once

#include "core/prelude.hpp"

namespace pimbella::dressup {

/// The button in the bottom right corner that shows the chosen flag, and the panel of flags that unfolds from it.
/// It starts by choosing all countries.
class FlagSelector : public Group {
public:
    using OnSelect = std::function<void(const std::string& id)>;

    FlagSelector(Engine& engine, App& app, OnSelect onSelect);

private:
    enum class PlayTap : bool { No, Yes };

    void addFlags();
    void selectFlag(const std::string& id, PlayTap playTap);
    void toggleVisibility(PlayTap playTap);
    bool unfolded() const { return panel.yScale >= 1; }

    App& app;
    OnSelect onSelect;
    Group& panel;
    Handle<Image> chosenFlag;
};

} // namespace pimbella::dressup
