#include "engine/animation/Rig.h"

#include "engine/animation/ClipSet.h"
#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine {

void Rig::Show(const Clip& clip, float time) const {
    std::vector<BoneOffset> offsets = skeleton.RestOffsets();
    clip.Sample(time, offsets);
    skeleton.Apply(offsets);
}

void Rig::BindRig(Fields& fields, std::shared_ptr<const ClipSet> clipSet) {
    clips = std::move(clipSet);
    fields.Optional("unscaled", unscaled);
    // A clone takes over the rest poses, since its original may be in mid-movement.
    fields.Carry("skeleton", skeleton);
    if (fields.IsLoading()) {
        skeleton = Skeleton(Owner(), clips->Bones());
    }
}

float Rig::FrameSeconds() const {
    return unscaled ? std::min(Time::UnscaledDelta(), Time::MAX_DELTA) : Time::Delta();
}

void Rig::MoveRoot(Vec3 travel, float veer) const {
    Node& root = Owner();
    if (travel != Vec3(0)) {
        root.SetLocalPosition(root.LocalPosition() + root.LocalRotation() * (root.LocalScale() * travel));
    }
    if (veer != 0) {
        root.SetLocalAngles(root.LocalAngles() + UP_AXIS * veer);
    }
}

void Rig::Send(std::span<const AnimationEvent* const> events) const {
    for (const AnimationEvent* event : events) {
        // A handler may have hidden the body, and then the rest of the clip never happens.
        if (!IsLive()) {
            return;
        }
        Node* receiver = &Owner();
        while (receiver && !receiver->SendMessage(event->name, event->argument)) {
            receiver = receiver->Parent();
        }
        if (!receiver) {
            Log::Warning("nothing handles the event {} of {}", event->name, Describe());
        }
    }
}

} // namespace engine
