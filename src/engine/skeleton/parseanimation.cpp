/*
 * Reads one animation into timelines that can be sampled without the setup pose at hand. Names of
 * bones and slots become indices into the skeleton data, and bone keys, stored in the file
 * relative to the setup pose, are combined with it here. Lists of keys pass through `keysOf`,
 * which checks their order and stretches the animation's duration. The skeleton's bones, slots,
 * skins and setup bones must be complete before this starts.
 */
#include "engine/skeleton/fields.hpp"
#include "engine/skeleton/parse.hpp"

namespace engine {

namespace {

using namespace fields;

// The member "curve" is either the word "stepped" or the first of four numbers, the other three
// being c2 to c4. With "curve" 0.25 and "c3" 0.75 alone, the control points are (0.25, 0) and
// (0.75, 1). Any other text throws in `number`.
Curve curveOf(const Json& key) {
    const Json& curve = memberOf(key, "curve");
    if (curve.is_null()) return {};
    if (curve == "stepped") return {Curve::Kind::Stepped};
    return {
        Curve::Kind::Bezier, {number(key, "curve"), number(key, "c2")}, {number(key, "c3", 1), number(key, "c4", 1)}};
}

/// Slots with an offset go to their places; the others fill the gaps in their setup order.
std::vector<std::size_t> drawOrderOf(const Json& key, const std::vector<SlotData>& slots) {
    // One past the last slot index, so it cannot be mistaken for a slot.
    const std::size_t vacant = slots.size();
    std::vector<std::size_t> order(slots.size(), vacant);
    std::vector<bool> placed(slots.size());
    for (const Json& move : list(key, "offsets")) {
        const std::size_t slot = indexIn(slots, requiredText(move, "slot"), "slot");
        const long place = static_cast<long>(slot) + std::lround(number(move, "offset"));
        // The range is tested first because the place is then used as an index. The other two
        // tests refuse a place already taken and a slot moved twice.
        if (place < 0 || place >= std::ssize(order) || order[place] != vacant || placed[slot]) {
            throw FormatError("the draw order has no place for \"{}\"", slots[slot].name);
        }
        order[place] = slot;
        placed[slot] = true;
    }
    auto gap = order.begin();
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (placed[slot]) continue;
        // Each move filled one place and marked one slot, so there are as many gaps as slots left
        // and the search succeeds. With four slots and slot 0 moved by 2, slots 1, 2 and 3 fill
        // places 0, 1 and 3, giving 1, 2, 0, 3.
        gap = std::find(gap, order.end(), vacant);
        *gap = slot;
    }
    return order;
}

/// Reads a list of keys, and makes the animation last until the last of them.
template <class ValueOf>
auto keysOf(const Json& owner, std::string_view name, Animation& animation, const ValueOf& valueOf) {
    // The call inside `decltype` is not run; it only names the type of the values.
    std::vector<Keyframe<decltype(valueOf(owner))>> keys;
    for (const Json& key : list(owner, name)) {
        const float time = number(key, "time");
        // The binary search during playback needs ascending times. Equal times pass, and the later
        // key then wins; a negative first time is refused.
        if (time < (keys.empty() ? 0 : keys.back().time)) throw FormatError("the {} keys are out of order", name);
        keys.push_back({time, valueOf(key), curveOf(key)});
        animation.duration = std::max(animation.duration, time);
    }
    return keys;
}

template <class Value, class ValueOf>
void addTimeline(std::vector<Timeline<Value>>& timelines, std::size_t target, const Json& owner, std::string_view name,
                 Animation& animation, const ValueOf& valueOf) {
    auto keys = keysOf(owner, name, animation, valueOf);
    // A list without keys leaves no timeline behind.
    if (!keys.empty()) timelines.push_back({target, std::move(keys)});
}

void allowOnly(const Json& owner, std::initializer_list<std::string_view> played) {
    if (!owner.is_object()) throw FormatError("expected an object of timelines, not {}", owner.type_name());
    for (const auto& entry : owner.items()) {
        // A timeline that is not played is still accepted if it is empty, since `refuse` lets
        // unused members through.
        if (std::ranges::count(played, entry.key()) == 0) refuse(owner, entry.key(), entry.key() + " timelines");
    }
}

void readBone(const Json& json, std::size_t bone, const BonePose& setup, Animation& animation) {
    allowOnly(json, {"rotate", "translate", "scale"});
    // Rotations and positions are added to the setup and scales multiplied by it: a setup scale of
    // 2 with a key of 0.5 gives 1. The keys thus hold final values, which `Animation::apply` can
    // write straight over the pose.
    addTimeline(animation.rotations, bone, json, "rotate", animation,
                [&](const Json& key) { return setup.rotation + angle(key, "angle"); });
    addTimeline(animation.positions, bone, json, "translate", animation,
                [&](const Json& key) { return setup.position + position(key); });
    addTimeline(animation.scales, bone, json, "scale", animation, [&](const Json& key) {
        return Vec2{setup.scale.x * number(key, "x", 1), setup.scale.y * number(key, "y", 1)};
    });
}

void readSlot(const Json& json, std::size_t slot, const SlotData& data, Animation& animation) {
    allowOnly(json, {"color", "attachment"});
    // Unlike the bone keys, a colour replaces the setup colour and is not combined with it.
    addTimeline(animation.colors, slot, json, "color", animation, color);
    addTimeline(animation.attachments, slot, json, "attachment", animation,
                [&](const Json& key) { return attachment(key, "name", data); });
}

AnimationEvent eventOf(const Json& key, const Json& definitions) {
    const std::string name = requiredText(key, "name");
    const Json& definition = memberOf(definitions, name);
    if (definition.is_null()) throw FormatError("there is no event \"{}\"", name);
    const auto own = text(key, "string");
    // The key's own string goes before the one in the definition; if neither has one, the event
    // has no text.
    return {name, own ? own : text(definition, "string")};
}

} // namespace

Animation parseAnimation(const Json& json, const SkeletonData& data, const Json& eventDefinitions) {
    allowOnly(json, {"bones", "slots", "drawOrder", "draworder", "events"});
    // Filled in place, because each list of keys may raise the duration, those of draw orders and
    // events included. The name is left to the caller.
    Animation animation;
    for (const auto& [name, timelines] : table(json, "bones")) {
        const std::size_t bone = indexIn(data.bones, name, "bone");
        readBone(timelines, bone, data.setup.bones[bone], animation);
    }
    for (const auto& [name, timelines] : table(json, "slots")) {
        const std::size_t slot = indexIn(data.slots, name, "slot");
        readSlot(timelines, slot, data.slots[slot], animation);
    }
    animation.drawOrders = keysOf(json, json.contains("draworder") ? "draworder" : "drawOrder", animation,
                                  [&](const Json& key) { return drawOrderOf(key, data.slots); });
    animation.events =
        keysOf(json, "events", animation, [&](const Json& key) { return eventOf(key, eventDefinitions); });
    return animation;
}

} // namespace engine
