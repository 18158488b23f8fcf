/*
 * Plays animations on a tree of bones and paints the pictures that hang from them. Each running
 * frame rebuilds the pose from a resting one, lets the animator write over it, multiplies the
 * bones out into the skeleton's coordinates and only then sends the queued events, so that
 * listeners see the finished figure. Drawing and measuring read that result. The setup data is
 * shared and constant; the resting pose holds what must outlast a frame, and a table by attachment
 * id holds what the skins provide.
 */
#include "engine/skeleton/skeleton.hpp"

#include "engine/engine.hpp"
#include "engine/render/canvas.hpp"

#include <utility>

namespace engine {

namespace {
using Seconds = std::chrono::duration<float>;
} // namespace

// `data` is moved from once `data_` is set, so the sizes are read from `data_`, which is declared
// ahead of both tables. Posing the bones here makes `findBone` and `localBounds` usable before the
// first frame.
Skeleton::Skeleton(Engine& engine, SkeletonDataRef data)
    : DisplayObject(engine), data_(std::move(data)), bones_(data_->bones.size()), worn_(data_->attachmentCount) {
    wear(kDefaultSkin);
    setToSetupPose();
    everyFrame([this] { advance(); });
}

void Skeleton::setAnimation(int track, std::string_view animation, bool loop) {
    if (removed()) return;
    const Animation* found = findAnimation(animation);
    if (found == nullptr) return engine().log.print("No existing animation: {}", animation);
    animator_.set(track, *found, loop);
    sendEvents();
}

void Skeleton::addAnimation(int track, std::string_view animation, bool loop, Millis delay) {
    const Animation* found = findAnimation(animation);
    if (removed() || found == nullptr) return;
    animator_.add(track, *found, loop, Seconds(delay).count());
    sendEvents();
}

void Skeleton::setMix(std::string_view from, std::string_view to, Millis duration) {
    const Animation* outgoing = findAnimation(from);
    const Animation* incoming = findAnimation(to);
    if (outgoing != nullptr && incoming != nullptr) animator_.setMix(*outgoing, *incoming, Seconds(duration).count());
}

std::optional<std::string> Skeleton::getCurrentAnimation(int track) const {
    const Animation* current = animator_.current(track);
    return current != nullptr ? std::optional(current->name) : std::nullopt;
}

std::optional<Millis> Skeleton::getAnimationDuration(std::string_view animation) const {
    const Animation* found = findAnimation(animation);
    return found != nullptr ? std::optional(std::chrono::round<Millis>(Seconds(found->duration))) : std::nullopt;
}

void Skeleton::resume() {
    // A skeleton that is already running is left alone; going through `FromNextFrame` again would
    // cost it a step.
    if (paused()) running_ = Running::FromNextFrame;
}

void Skeleton::advance() {
    if (paused()) return;
    // The first frame after creation or a resume moves time by 0, so the animation's current
    // moment is shown before it runs on.
    const bool first = std::exchange(running_, Running::Yes) == Running::FromNextFrame;
    animator_.advance(first ? 0 : 1.0 / kStepsPerSecond);
    // Starting over from `rest_` drops the last frame's changes: a bone or slot that no animation
    // touches any more returns to rest.
    pose_ = rest_;
    animator_.apply(pose_);
    updateWorldTransform();
    sendEvents();
}

void Skeleton::sendEvents() {
    // What a listener causes waits for its turn, so that everyone hears everything in order.
    if (std::exchange(sending_, true)) return;
    // A listener that answers every event with a new animation would never let the frame end.
    constexpr int kMostEvents = 1000;
    for (int sent = 0; const auto event = animator_.nextEvent(); ++sent) {
        // Events past the limit, or after a removal, are still taken off the queue but reach
        // nobody. As no listener runs then, none can add more, and the queue runs dry.
        if (removed() || sent >= kMostEvents) continue;
        onEvent.emit(*event);
        afterEvent.emit(*event);
    }
    sending_ = false;
}

void Skeleton::setSkin(std::string_view skin) {
    if (!indexOfName(data_->skins, skin)) return engine().log.print("{} has no skin \"{}\"", data_->file, skin);
    pose_.slots = rest_.slots = data_->setup.slots;
    std::ranges::fill(worn_, nullptr);
    // The default skin goes first so that the chosen one replaces it where both have the same id.
    // The table was emptied before, so nothing of the previous skin shows through.
    wear(kDefaultSkin);
    wear(skin);
}

void Skeleton::wear(std::string_view skin) {
    const auto index = indexOfName(data_->skins, skin);
    if (!index) return;
    for (const auto& [id, attachment] : data_->skins[*index].attachments) worn_[id] = &attachment;
}

void Skeleton::setAttachment(std::string_view slot, std::string_view attachment) {
    const auto index = indexOfName(data_->slots, slot);
    const auto id = findAttachment(slot, attachment);
    // `pose_` shows the change at once and `rest_` carries it into later frames. An unknown
    // attachment name changes nothing, while an empty one is let through without an id, which
    // clears the slot.
    if (index && (id || attachment.empty())) pose_.slots[*index].attachment = rest_.slots[*index].attachment = id;
}

void Skeleton::setToSetupPose() {
    animator_.forgetFinished();
    pose_ = rest_ = data_->setup;
    updateWorldTransform();
}

void Skeleton::updateWorldTransform() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BonePose& bone = pose_.bones[i];
        const Transform local = Transform::placed(bone.position, bone.rotation, bone.scale);
        const auto parent = data_->bones[i].parent;
        // Parents come earlier in the list, so `bones_[*parent]` already belongs to this pose: for
        // a chain of bones 0, 1, 2 the last becomes local 0 * local 1 * local 2.
        bones_[i] = parent ? bones_[*parent] * local : local;
    }
}

const Transform* Skeleton::findBone(std::string_view bone) const {
    const auto index = indexOfName(data_->bones, bone);
    return index ? &bones_[*index] : nullptr;
}

const SlotPose* Skeleton::findSlot(std::string_view slot) const {
    const auto index = indexOfName(data_->slots, slot);
    return index ? &pose_.slots[*index] : nullptr;
}

const Attachment* Skeleton::getAttachment(std::string_view slot, std::string_view attachment) const {
    const auto id = findAttachment(slot, attachment);
    return id ? worn_[*id] : nullptr;
}

const Animation* Skeleton::findAnimation(std::string_view animation) const {
    const auto index = indexOfName(data_->animations, animation);
    return index ? &data_->animations[*index] : nullptr;
}

std::optional<AttachmentId> Skeleton::findAttachment(std::string_view slot, std::string_view attachment) const {
    const auto index = indexOfName(data_->slots, slot);
    if (!index) return std::nullopt;
    const auto& known = data_->slots[*index].attachments;
    const auto found = known.find(attachment);
    return found != known.end() ? std::optional(found->second) : std::nullopt;
}

// Null for an empty slot, for one with no opacity and for an id that no worn skin provides, so
// drawing and measuring skip the same slots.
const Attachment* Skeleton::shownIn(std::size_t slot) const {
    const auto& [color, attachment] = pose_.slots[slot];
    return attachment && color.a > 0 ? worn_[*attachment] : nullptr;
}

Box Skeleton::localBounds() const {
    Box bounds;
    for (const std::size_t slot : pose_.drawOrder) {
        const Attachment* shown = shownIn(slot);
        if (shown == nullptr) continue;
        for (const Vec2 corner : shown->corners) bounds.include(bones_[data_->slots[slot].bone].apply(corner));
    }
    return bounds;
}

Description Skeleton::describe() const {
    return {.kind = "skeleton", .file = data_->file, .animation = getCurrentAnimation()};
}

void Skeleton::draw(Canvas& canvas, const DrawState& state) const {
    DrawState part = state;
    for (const std::size_t index : pose_.drawOrder) {
        const Attachment* shown = shownIn(index);
        if (shown == nullptr) continue;
        const SlotData& slot = data_->slots[index];
        part.transform = state.transform * bones_[slot.bone];
        // A slot with a blend of its own keeps it; a `Normal` one takes over the blend that the
        // whole figure is drawn with.
        part.blend = slot.blend == Blend::Normal ? state.blend : slot.blend;

        std::array<Corner, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = {shown->corners[i], shown->uv[i]};
        canvas.quad(part, {tint_ * pose_.slots[index].color * shown->color, data_->pages[shown->page]}, corners);
    }
}

} // namespace engine
