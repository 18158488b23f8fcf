/*
 * Builds a skeleton directly in the setup's parent and makes it the item's root object in place of
 * the base's group. All three file attributes must be present; after that the skeleton's events
 * are passed on as "spine", and its mix times are read from the "mixes" element.
 */
#include "core/booksystem/sceneitems/spineobject.hpp"

namespace pimbella {

namespace {
constexpr float kLongestMixSeconds = 3600;
}

SpineObjectItem::SpineObjectItem(const ItemSetup& setup) : SceneItemAbstract("spineobject", setup) {
    // The base constructor has already added a group, which the skeleton is to replace.
    root.remove();
    const auto skeletonFile = pItemXML.attribute("skeletonfile");
    const auto atlasFile = pItemXML.attribute("atlasfile");
    const auto imagesPath = pItemXML.attribute("imagespath");
    if (!skeletonFile || !atlasFile || !imagesPath) {
        root.engine().log.print("[SPINE] - File not found\t{}{}", pResourcePath, skeletonFile.value_or(""));
        return;
    }

    skeleton = newSpineObject(setup.parent,
                              {pResourcePath + *skeletonFile, pResourcePath + *atlasFile, pResourcePath + *imagesPath});
    if (!skeleton) return;
    pDisplayGroup = skeleton.get();
    skeleton->onEvent.connect(*skeleton, [this](const SkeletonEvent&) { dispatchEvent("spine"); });
    for (const XmlNode& mix : pItemXML.child("mixes").children("mix")) createMix(mix);
}

void SpineObjectItem::createMix(const XmlNode& mix) const {
    // Clamping comes before the conversion to milliseconds: -1 becomes 0, 0.25 becomes 250 ms, and
    // 5000 is cut to 3600 seconds.
    const float seconds = std::clamp(mix.number("duration", 0), 0.0F, kLongestMixSeconds);
    if (skeleton) skeleton->setMix(mix.text("from"), mix.text("to"), Millis(std::lround(seconds * 1000)));
}

} // namespace pimbella
