/*
 * Reads particle descriptions from JSON and turns them into running emitters. Overrides are laid
 * over the raw JSON before it is parsed, so they go through the same parsing as the file's own
 * fields.
 */
#include "core/libs/particledesigner.hpp"

#include "core/helpers.hpp"
#include "engine/storage/json.hpp"

namespace pimbella {

EmitterOverrides colourOverrides(Color color) {
    EmitterOverrides fields = Json::object();
    for (const char* moment : {"start", "finish"}) {
        const std::string prefix = std::string(moment) + "Color";
        fields[prefix + "Red"] = color.r;
        fields[prefix + "Green"] = color.g;
        fields[prefix + "Blue"] = color.b;
    }
    return fields;
}

std::optional<EmitterConfig> loadEmitterConfig(const Files& files, const FileRef& file,
                                               const EmitterOverrides& overrides) {
    auto description = loadJson(files, file);
    if (!description) return std::nullopt;
    // Only an object has fields to replace; any other JSON goes to the parser unchanged.
    if (description->is_object() && overrides.is_object()) {
        for (const auto& [field, value] : overrides.items()) (*description)[field] = value;
    }
    EmitterConfig config = parseEmitterConfig(*description);
    if (!contains(config.texture.name, "/")) {
        // A picture "dot.png" named in "resource/particles/stars.json" becomes
        // "resource/particles/dot.png", under the same root. If the file name has no slash, rfind
        // gives npos, adding 1 wraps to 0 and the prefix is empty.
        config.texture = {file.name.substr(0, file.name.rfind('/') + 1) + config.texture.name, file.root};
    }
    return config;
}

Emitter& newEmitter(Group& parent, const FileRef& file, Vec2 at, const EmitterOverrides& overrides) {
    auto& emitter =
        parent.add<Emitter>(loadEmitterConfig(parent.engine().files, file, overrides).value_or(EmitterConfig{}));
    emitter.moveTo(at);
    return emitter;
}

void burstStars(Group& parent, Vec2 at) {
    newEmitter(parent, "resource/particles/stars.json", at).removeWhenDone();
}

} // namespace pimbella
