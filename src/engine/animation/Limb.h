#pragma once

#include "engine/animation/BoneOffset.h"
#include "engine/base/Ref.h"

namespace engine {

class Fields;
class Node;

// A hand or foot and the two bones above it, which bend so that it gets where a clip wants it. This is
// what keeps feet planted while the hips move.
class Limb {
public:
    Limb() = default;
    // The nodes must be at rest. `bend` is where the middle joint points, in the space that the limb hangs
    // in.
    Limb(Node& body, Node& end, Vec3 bend);

    void Bind(Fields& fields);

    // `offset` counts from the end's resting place in the body's own space. Out of reach, the limb points
    // there.
    void Reach(const BoneOffset& offset) const;

private:
    struct Segment {
        Ref<Node> node;
        float length = 0;
        Quat restFrame; // In the bone's own space: forward along it, up along the hinge.

        void Bind(Fields& fields);
        Quat RotationAlong(Vec3 direction, Vec3 hinge) const;
    };

    bool IsWhole() const;

    Ref<Node> body;
    Ref<Node> end;
    Segment upper;
    Segment lower;
    Vec3 bend{0};
    Vec3 restPosition{0};
    Quat restRotation;
    Vec3 restScale{1};
};

} // namespace engine
