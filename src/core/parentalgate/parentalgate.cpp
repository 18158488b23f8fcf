/*
 * Builds a hidden gate from an XML layout and runs its challenge of four digits. show() goes
 * through reset(), which draws the digits, writes them as words and opens the input; each tap is
 * then compared with the digit at the current place. A wrong digit leads to a new challenge after
 * a delay, and the last right one to hiding. Both delays use the same timer, and pActive keeps
 * taps out while one runs.
 */
#include "core/parentalgate/parentalgate.hpp"

#include "core/app.hpp"
#include "core/booksystem/sceneitems/simpletext.hpp"

namespace pimbella {

namespace {

constexpr const char* kWords[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
constexpr int kHighestDigit = std::size(kWords);

constexpr Size kBackdropSize{1334, 960};
constexpr float kSlotShift = 10;
constexpr Color kNormalColor = Color::hex(0x0e3947);
constexpr Color kErrorColor = Color::hex(0x9d2108);
constexpr Millis kResetDelay = 500ms;
constexpr Millis kHideDelay = 1000ms;

} // namespace

ParentalGate* ParentalGate::create(App& app, Group& parent, const GateStyle& style) {
    // The language is set first because the constructor translates the number words once and keeps
    // them.
    app._.setLanguage(app.gConfig.getLanguage());
    const XmlNode layout = loadXml(app.engine.files, std::string(style.folder) + "parentalgate.xml");
    if (layout) return &parent.add<ParentalGate>(app, layout, style);
    app.engine.log.write("[Login Scene] - Error: Login XML file doesn't exist");
    return nullptr;
}

ParentalGate::ParentalGate(Engine& engine, App& app, const XmlNode& layout, const GateStyle& style)
    : Group(engine), app(app), style(style),
      pSceneLayer(add<SceneLayer>(app, layout.name() == "layer" ? layout : layout.child("layer"),
                                  LayerSource{style.folder, layout.text("id")})),
      backdrop(addRect(kBackdropSize, kDesignCentre, kBlack.withAlpha(0.8F))) {
    visible = false;
    pSceneLayer.moveTo({});
    // Where the parent is the design area, its centre is the screen's too, so this covers everything between the
    // side bars.
    backdrop.toBack().swallowInput();

    for (const char* word : kWords) pStringNumbers.push_back(app._.t(word));
    for (std::size_t i = 0; i < kDigits; ++i) {
        // The layout's ids count from 1, "number1" to "number4". A slot that is not found stays
        // null, which is why every use checks for it.
        pNumbers[i] = pSceneLayer.getItemById<SimpleText>(fmt::format("number{}", i + 1));
        if (pNumbers[i] != nullptr) pNumbers[i]->pDisplayGroup->x += kSlotShift;
    }
    for (int digit = 1; digit <= kHighestDigit; ++digit)
        wire(fmt::format("button{}", digit), [this, digit] { onTapButton(digit); });
    wire("closebutton", [this] { hide(); });
}

void ParentalGate::wire(const std::string& id, std::function<void()> action) {
    if (DisplayObject* button = pSceneLayer.object(id)) {
        // Earlier listeners go first, so that a tap runs this action alone.
        button->clearListeners();
        button->whenTapped(std::move(action));
    }
}

void ParentalGate::show(std::function<void()> onPassed) {
    pListener = std::move(onPassed);
    // The content centre is a point of the screen, found wherever the parent lies. Its numbers alone, read in the
    // parent's design-area units, would leave a strip of a wide screen uncovered and open to touches.
    if (style.backdropOnContentCentre) backdrop.moveTo(contentToLocal(engine().screen.centre()));
    reset();
    visible = true;
}

void ParentalGate::hide() {
    // A reset still waiting after a wrong digit would otherwise set pActive again on a hidden
    // gate.
    pTimer.cancel();
    visible = false;
    pActive = false;
}

void ParentalGate::reset() {
    // A gate shown again soon after it was passed must not be closed by the hide still waiting
    // from that time.
    pTimer.cancel();
    std::string challenge;
    for (int& digit : pSolution) {
        // Each digit is drawn on its own, so repeats can occur. Digit 3 takes the word at index 2.
        digit = engine().random.between(1, kHighestDigit);
        challenge += (challenge.empty() ? "" : ", ") + pStringNumbers[digit - 1];
    }
    if (auto* text = pSceneLayer.getItemById<SimpleText>("textnumbers")) text->changeText(challenge);
    for (SimpleText* slot : pNumbers) {
        if (slot != nullptr) slot->changeText("");
    }
    colourSlots(kNormalColor);
    pCurrentNumber = 0;
    pActive = true;
}

void ParentalGate::onTapButton(int digit) {
    // This also guards the arrays: after the fourth right digit pCurrentNumber is 4, one past
    // their end, until reset() sets it back.
    if (!pActive) return;
    if (SimpleText* slot = pNumbers[pCurrentNumber]) slot->changeText(std::to_string(digit));

    if (digit != pSolution[pCurrentNumber]) {
        pActive = false;
        colourSlots(kErrorColor);
        engine().audio.play("resource/common/sound/gamewrong.mp3");
        return pTimer.restart(kResetDelay, [this] { reset(); });
    }

    if (style.tapThroughSoundManager) {
        app.gSoundManager.playFX("tap");
    } else {
        engine().audio.play(kTapSound);
    }
    if (++pCurrentNumber < kDigits) return;
    pActive = false;
    pTimer.restart(kHideDelay, [this] { hide(); });
    // The listener runs at once, while the gate is still visible. The hide is set before it, so a
    // hide() called from the listener can cancel that timer.
    if (pListener) pListener();
}

void ParentalGate::colourSlots(Color color) {
    for (SimpleText* slot : pNumbers) {
        if (slot != nullptr) slot->setTextColor(color);
    }
}

} // namespace pimbella
