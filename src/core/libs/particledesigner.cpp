#include "core/libs/particledesigner.hpp"

#include "core/helpers.hpp"
#include "engine/storage/json.hpp"

namespace pimbella {

std::optional<EmitterConfig> loadEmitterConfig(const Files& files, const FileRef& file) {
    const auto description = loadJson(files, file);
    if (!description) return std::nullopt;
    EmitterConfig config = parseEmitterConfig(*description);
    if (!contains(config.texture.name, "/")) {
        config.texture = {file.name.substr(0, file.name.rfind('/') + 1) + config.texture.name, file.root};
    }
    return config;
}

Emitter& newEmitter(Group& parent, const FileRef& file, Vec2 at, const EmitterOverrides& overrides) {
    EmitterConfig config = loadEmitterConfig(parent.engine().files, file).value_or(EmitterConfig{});
    if (overrides.color) {
        config.startColor.value = overrides.color->withAlpha(config.startColor.value.a);
        config.finishColor.value = overrides.color->withAlpha(config.finishColor.value.a);
    }
    config.angle.value = overrides.angle.value_or(config.angle.value);
    auto& emitter = parent.add<Emitter>(std::move(config));
    emitter.moveTo(at);
    return emitter;
}

void burstStars(Group& parent, Vec2 at) {
    newEmitter(parent, "resource/particles/stars.json", at).removeWhenDone();
}

} // namespace pimbella
