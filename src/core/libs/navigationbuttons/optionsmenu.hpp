#pragma once

#include "core/prelude.hpp"

namespace pimbella {

struct OptionsMenuItem {
    std::string file;               ///< Its picture; "musicon" and "languagebutton" also bring their own action.
    std::function<void()> callback; ///< Replaces that action.
};

/// A button with a column of options that slide out from under it and fold away by themselves. Its origin is the
/// button's top-right corner.
class OptionsMenu : public Group {
public:
    enum class Direction { Down, Up };

    OptionsMenu(Engine& engine, App& app, const std::vector<OptionsMenuItem>& items,
                std::function<void(bool folded)> onToggle = {}, Direction direction = Direction::Down);

    void toggleOptions();
    void toggleMusic();

private:
    void addOption(const OptionsMenuItem& item, float top);
    std::function<void()> builtInAction(const std::string& file);
    void showMusicSwitch();

    App& app;
    std::function<void(bool)> pCallback;
    std::vector<Group*> pButtons;
    Handle<Image> musicOn;
    Handle<Image> musicOff;
    bool pIsFolded = true;
    Timer pTimer{*this};
};

} // namespace pimbella
