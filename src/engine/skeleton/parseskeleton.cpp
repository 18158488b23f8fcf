/*
 * Builds the skeleton data from its JSON form, with attachments already resolved against the
 * atlas. Bones come first, then slots, skins, the setup state of the slots and last the
 * animations, since each step looks up names that earlier ones stored. Indices tie the parts
 * together: a bone or slot has the same index in the data as in the setup pose. Features that
 * cannot be played are refused with a `FormatError`.
 */
#include "engine/base/transform.hpp"
#include "engine/skeleton/fields.hpp"
#include "engine/skeleton/parse.hpp"

namespace engine {

namespace {

using namespace fields;

void readBone(const Json& json, SkeletonData& data) {
    refuse(json, "shearX", "sheared bones");
    refuse(json, "shearY", "sheared bones");
    refuse(json, "skin", "bones that belong to a skin");
    if (text(json, "transform").value_or("normal") != "normal") {
        throw FormatError("bones that inherit only part of their parent's transform are not supported");
    }
    BoneData bone{requiredText(json, "name")};
    // The bone itself is not in the list yet, so a parent has to stand earlier in the file and no
    // cycle can arise. A single forward pass over the bones therefore meets each parent before its
    // children.
    if (const auto parent = text(json, "parent")) bone.parent = indexIn(data.bones, *parent, "earlier bone");
    data.bones.push_back(std::move(bone));
    data.setup.bones.push_back(placement(json));
}

Blend blendOf(const Json& slot) {
    const std::string name = text(slot, "blend").value_or("normal");
    if (name == "normal") return Blend::Normal;
    if (name == "additive") return Blend::Add;
    if (name == "multiply") return Blend::Multiply;
    if (name == "screen") return Blend::Screen;
    throw FormatError("there is no blend mode \"{}\"", name);
}

void readSlot(const Json& json, SkeletonData& data) {
    refuse(json, "dark", "two-colour tints");
    // Taken before the slot is added, the count is the slot's own index, so the setup draws slots
    // in file order.
    data.setup.drawOrder.push_back(data.slots.size());
    data.slots.push_back(
        {requiredText(json, "name"), indexIn(data.bones, requiredText(json, "bone"), "bone"), blendOf(json)});
}

Attachment attachmentOf(const Json& json, const std::string& name, const Atlas& atlas) {
    if (const std::string type = text(json, "type").value_or("region"); type != "region") {
        throw FormatError("{} attachments are not supported", type);
    }
    // The region is looked up by the path, else by the attachment's own name, else by its key in
    // the skin.
    const std::string path = text(json, "path").value_or(text(json, "name").value_or(name));
    const auto found = atlas.regions.find(path);
    if (found == atlas.regions.end()) throw FormatError("the atlas has no region \"{}\"", path);
    const auto& [page, uv, kept] = found->second;

    const BonePose place = placement(json);
    // Centres the unit square on the origin, stretches it to the full size and then places it on
    // the bone. At a width of 100, a trimmed left edge at 0.1 lands at (0.1 - 0.5) * 100 = -40
    // before the placement.
    const Transform toBone = Transform::placed(place.position, place.rotation, place.scale) *
                             Transform::scaling(number(json, "width"), number(json, "height")) *
                             Transform::translation({-0.5F, -0.5F});
    const auto corner = [&](float x, float y) { return toBone.apply(Vec2{x, y}); };
    // The corners run clockwise from the top-left, the same order as `uv`; changing one alone
    // would twist the picture.
    return {page,
            {corner(kept.xMin, kept.yMin), corner(kept.xMax, kept.yMin), corner(kept.xMax, kept.yMax),
             corner(kept.xMin, kept.yMax)},
            uv,
            color(json)};
}

void readSkin(const Json& json, const Atlas& atlas, SkeletonData& data) {
    Skin skin{requiredText(json, "name")};
    for (const auto& slotEntry : table(json, "attachments")) {
        SlotData& slot = data.slots[indexIn(data.slots, slotEntry.first, "slot")];
        // This body runs only if the "attachments" table has an entry, so the direct lookup finds
        // the member.
        for (const auto& [name, attachment] : table(json["attachments"], slot.name)) {
            // An attachment's id belongs to its slot and name, not to a skin. If two skins both
            // have a "hand" in one slot, the second finds the first's id and stores its own
            // picture under it, so the same animation keys work with either skin. The count rises
            // only for a new pair, which keeps the ids consecutive.
            const auto [id, isNew] = slot.attachments.try_emplace(name, data.attachmentCount);
            if (isNew) ++data.attachmentCount;
            skin.attachments[id->second] = attachmentOf(attachment, name, atlas);
        }
    }
    data.skins.push_back(std::move(skin));
}

} // namespace

SkeletonData parseSkeleton(const Json& json, const Atlas& atlas) {
    const std::string version = textOf(memberOf(json, "skeleton"), "spine", "3.8");
    if (!version.starts_with("3.8")) throw FormatError("version {} is not supported, only 3.8", version);
    refuse(json, "ik", "IK constraints");
    refuse(json, "transform", "transform constraints");
    refuse(json, "path", "path constraints");

    SkeletonData data;
    for (const Json& bone : list(json, "bones")) readBone(bone, data);
    if (data.bones.empty()) throw FormatError("the skeleton has no bones");
    for (const Json& slot : list(json, "slots")) readSlot(slot, data);
    for (const Json& skin : list(json, "skins")) readSkin(skin, atlas, data);
    // A second pass over the slots, because attachment names have ids only once the skins are
    // read. The number of setup slots so far is the index of the slot at hand.
    for (const Json& slot : list(json, "slots")) {
        data.setup.slots.push_back({color(slot), attachment(slot, "attachment", data.slots[data.setup.slots.size()])});
    }

    for (const auto& [name, animation] : table(json, "animations")) {
        try {
            data.animations.push_back(parseAnimation(animation, data, memberOf(json, "events")));
        } catch (const FormatError& error) {
            // Thrown anew with the animation's name, which the inner message lacks.
            throw FormatError("animation \"{}\": {}", name, error.what());
        }
        data.animations.back().name = name;
    }
    return data;
}

} // namespace engine
