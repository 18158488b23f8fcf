#pragma once

#include "engine/display/displayobject.hpp"
#include "engine/skeleton/animator.hpp"
#include "engine/skeleton/skeletondata.hpp"

namespace engine {

/// A figure of pictures on bones that plays animations on numbered tracks (see `Animator`) and advances itself every
/// frame. Its position is that of the skeleton's origin, whatever its anchor. A name that the skeleton does not have
/// changes nothing.
class Skeleton : public DisplayObject {
public:
    /// `data` comes from `Skeletons::load` and is not null.
    Skeleton(Engine& engine, SkeletonDataRef data);

    /// Listeners may do anything, also set animations or remove the skeleton. They hear of a change once it is made:
    /// with `End`, it is the event that names the animation that ended, not `getCurrentAnimation`.
    Signal<const SkeletonEvent&> onEvent;

    /// Hears each event once every listener of `onEvent` has: for what the figure does of itself in answer, such as
    /// a sound that an event names.
    Signal<const SkeletonEvent&> afterEvent;

    /// Replaces the track's animation and empties its queue. An unknown name is logged.
    void setAnimation(int track, std::string_view animation, bool loop);
    void addAnimation(int track, std::string_view animation, bool loop, Millis delay = 0ms);
    void setMix(std::string_view from, std::string_view to, Millis duration);
    std::optional<std::string> getCurrentAnimation(int track = 0) const;
    std::optional<Millis> getAnimationDuration(std::string_view animation) const;

    void pause() { running_ = Running::No; }
    void resume();
    bool paused() const { return running_ == Running::No; }

    /// Puts the slots in the setup pose and wears the skin over the default one.
    void setSkin(std::string_view skin);
    void setFillColor(float r, float g, float b) { tint_ = {r, g, b}; }

    /// Shows until an animation keys the slot. An empty name shows nothing.
    void setAttachment(std::string_view slot, std::string_view attachment);
    void setToSetupPose();
    void updateWorldTransform();

    // Null for an unknown name. What they point to follows the animation.
    const Transform* findBone(std::string_view bone) const; ///< From the bone's coordinates to the skeleton's.
    const SlotPose* findSlot(std::string_view slot) const;
    const Attachment* getAttachment(std::string_view slot, std::string_view attachment) const;

    const Pose& getSkeleton() const { return pose_; }
    Box getBounds() const { return localBounds(); }

    Box localBounds() const override;
    Description describe() const override;

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;
    bool usesAnchor() const override { return false; }

private:
    enum class Running { No, FromNextFrame, Yes };

    void advance();
    void sendEvents();
    void wear(std::string_view skin);
    const Animation* findAnimation(std::string_view animation) const;
    std::optional<AttachmentId> findAttachment(std::string_view slot, std::string_view attachment) const;
    const Attachment* shownIn(std::size_t slot) const;

    SkeletonDataRef data_;
    Animator animator_;
    Pose rest_; ///< What the animations start from: the setup pose, with the attachments set by hand.
    Pose pose_;
    std::vector<Transform> bones_;
    std::vector<const Attachment*> worn_; ///< By `AttachmentId`.
    Color tint_;
    Running running_ = Running::FromNextFrame;
    bool sending_ = false;
};

} // namespace engine
