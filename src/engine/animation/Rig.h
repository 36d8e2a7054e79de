#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/scene/Component.h"

namespace engine {

class Clip;
class ClipSet;
struct AnimationEvent;

// What Animator and ClipPlayer share: a set of clips tied to the nodes below this one.
class Rig : public Component {
public:
    const ClipSet& Clips() const { return *clips; }

    // Poses the body as the clip has it at that time, without events or root motion.
    void Show(const Clip& clip, float time) const;

protected:
    // For the end of Bind, once the clips are known.
    void BindRig(Fields& fields, std::shared_ptr<const ClipSet> clipSet);

    const Skeleton& Bones() const { return skeleton; }

    // In game time, or in real time where content says `unscaled`.
    float FrameSeconds() const;

    void MoveRoot(Vec3 travel, float veer) const;

    // Each goes to this node and then to its ancestors, until one understands it.
    void Send(std::span<const AnimationEvent* const> events) const;

private:
    std::shared_ptr<const ClipSet> clips;
    Skeleton skeleton;
    bool unscaled = false;
};

} // namespace engine
