#pragma once

#include "core/booksystem/scenelayer.hpp"

#include <array>

namespace pimbella {

class SimpleText;

/// What tells the app's two gates apart.
struct GateStyle {
    const char* folder;
    bool tapThroughSoundManager;
    bool backdropOnContentCentre; ///< Else on the design area's centre, in the parent's units.
};

inline constexpr GateStyle kSplashGate{"resource/parentalgate/", false, false};
inline constexpr GateStyle kCoreGate{"core/parentalgate/images/", true, true};

/// Stands between the child and what is meant for grown-ups: it spells out four digits in words, and lets through
/// whoever taps them in order. Its parent must be in design-area coordinates.
class ParentalGate : public Group {
public:
    /// A hidden gate; null, and logged, when its layout cannot be read.
    static ParentalGate* create(App& app, Group& parent, const GateStyle& style = kSplashGate);

    ParentalGate(Engine& engine, App& app, const XmlNode& layout, const GateStyle& style);

    /// Shows a new challenge. `onPassed` runs at the fourth right digit.
    void show(std::function<void()> onPassed);
    void hide();
    void reset();

private:
    static constexpr std::size_t kDigits = 4;

    void wire(const std::string& id, std::function<void()> action);
    void onTapButton(int digit);
    void colourSlots(Color color);

    App& app;
    GateStyle style;
    SceneLayer& pSceneLayer;
    Rect& backdrop;
    std::array<SimpleText*, kDigits> pNumbers{};
    std::vector<std::string> pStringNumbers;
    std::array<int, kDigits> pSolution{};
    std::size_t pCurrentNumber = 0;
    bool pActive = false;
    Timer pTimer{*this};
    std::function<void()> pListener;
};

} // namespace pimbella
