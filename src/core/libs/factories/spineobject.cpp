/*
 * Makes a skeleton from its files, adds it to a group and wires up its default behaviour. Callers
 * must check for null, since nothing is added when the load fails.
 */
#include "core/libs/factories/spineobject.hpp"

namespace pimbella {

Skeleton* newSpineObject(Group& parent, const SkeletonFiles& files, Vec2 at, std::string_view skin) {
    Engine& engine = parent.engine();
    const auto data = engine.skeletons.load(files);
    if (!data) {
        if (!engine.files.exists(files.skeletonFile))
            engine.log.print("[SPINE] - File not found\t{}", files.skeletonFile);
        return nullptr;
    }

    auto& skeleton = parent.add<Skeleton>(data);
    skeleton.moveTo(at);
    if (!skin.empty()) skeleton.setSkin(skin);
    // The duration serves as the test for whether the skeleton has such an animation.
    if (skeleton.getAnimationDuration("idle")) skeleton.setAnimation(0, "idle", true);
    // After the listeners, which hear of the event before its sound starts.
    skeleton.afterEvent.connect(skeleton, [&engine](const SkeletonEvent& event) {
        if (event.name == "playFX" && event.text && !event.text->empty()) {
            engine.audio.play("resource/common/sound/" + *event.text + ".mp3");
        }
    });
    return &skeleton;
}

} // namespace pimbella
