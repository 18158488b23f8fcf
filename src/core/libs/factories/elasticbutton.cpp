/*
 * Wires a picture to the shared press behaviour. The handlers look up the button's state when they
 * run, so the sound, the enabled flag and the press hook can be changed after it is built.
 */
#include "core/libs/factories/elasticbutton.hpp"

#include "core/libs/pressable.hpp"
#include "core/soundmanager.hpp"

namespace pimbella {

ElasticButton::ElasticButton(Engine& engine, const FileRef& file, Size size, std::function<void()> callback)
    : Group(engine), sound(engine.audio.load(kTapSound)) {
    anchorChildren = true;
    addImage(file, size);
    // The action waits as long as the spring takes, so the button is back in shape before it runs.
    makePressable(*this, {.actionDelay = Press{}.springTime,
                          .enabled = [this] { return enabled; },
                          .onPress =
                              [this] {
                                  // The hook is optional and is set from outside, so it may be
                                  // empty.
                                  if (whenPressed) whenPressed();
                              },
                          .onRelease = [this, &engine] { engine.audio.play(sound); },
                          .action = std::move(callback)});
}

ElasticButton& newElasticButton(Group& parent, const FileRef& file, Size size, Vec2 at,
                                std::function<void()> callback) {
    auto& button = parent.add<ElasticButton>(file, size, std::move(callback));
    button.moveTo(at);
    return button;
}

} // namespace pimbella
