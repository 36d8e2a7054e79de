/*
 * Bends a chain of two bones so that its end meets a target given in body space. The constructor
 * measures the chain at rest, and Reach combines those measurements with an offset to turn the
 * upper bone, then the lower one, and finally the end itself.
 */
#include "engine/animation/Limb.h"

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

Limb::Limb(Node& body, Node& end, Vec3 bend)
    : body(&body), end(&end), bend(bend), restScale(end.LocalScale()) {
    // Local poses are composed by hand, since the body may be waiting at scale zero.
    for (const Node* node = &end; node != &body; node = node->Parent()) {
        // Each round lifts the result from a node's space into its parent's, so it ends up in the
        // body's space.
        restPosition = node->LocalPosition() + node->LocalRotation() * (node->LocalScale() * restPosition);
        restRotation = node->LocalRotation() * restRotation;
    }

    Node& lowerNode = *end.Parent();
    Node& upperNode = *lowerNode.Parent();
    const Vec3 toJoint = lowerNode.LocalPosition();
    const Vec3 toEnd = end.LocalPosition();
    // The factors must stand in the same order as in Reach, or the rest frame and the wanted frame
    // would have opposite hinges.
    const Vec3 upperHinge = glm::cross(toJoint + lowerNode.LocalRotation() * toEnd,
                                       glm::conjugate(upperNode.LocalRotation()) * bend);
    const Vec3 lowerHinge = glm::conjugate(lowerNode.LocalRotation()) * upperHinge;
    upper = {&upperNode, glm::length(toJoint), LookRotation(toJoint, Normalized(upperHinge))};
    lower = {&lowerNode, glm::length(toEnd), LookRotation(toEnd, Normalized(lowerHinge))};
}

void Limb::Bind(Fields& fields) {
    fields.Carry("body", body);
    fields.Carry("end", end);
    fields.Carry("upper", upper);
    fields.Carry("lower", lower);
}

void Limb::Reach(const BoneOffset& offset) const {
    if (!IsWhole()) {
        return;
    }
    const Vec3 target = upper.node->Parent()->ToLocal(body->ToWorld(restPosition + offset.move)) -
                        upper.node->LocalPosition();
    const float distance = glm::length(target);
    if (distance > 0) {
        const Vec3 along = target / distance;
        const Vec3 hinge = Normalized(glm::cross(along, bend));
        // The law of cosines gives how far along the line to the target the joint lies.
        const float ahead =
            std::clamp((upper.length * upper.length - lower.length * lower.length + distance * distance) /
                           (2 * distance),
                       -upper.length, upper.length);
        // Lengths 3 and 4 at distance 5 give 1.8 ahead and 2.4 aside. At distance 10 the clamp
        // holds ahead at 3, so aside is 0 and the limb is straight. It also keeps the root from
        // going negative.
        const float aside = std::sqrt(upper.length * upper.length - ahead * ahead);
        const Vec3 joint = along * ahead + glm::cross(hinge, along) * aside;

        const Quat upperRotation = upper.RotationAlong(joint, hinge);
        upper.node->SetLocalRotation(upperRotation);
        // Both directions are in the space above the upper bone, so its rotation is undone to get
        // a local one.
        lower.node->SetLocalRotation(glm::conjugate(upperRotation) *
                                     lower.RotationAlong(target - joint, hinge));
    }
    // This comes after the bones have turned, so that their bending does not tilt the end.
    end->SetRotation(body->Rotation() * FromEuler(offset.turn) * restRotation);
    end->SetLocalScale(restScale * (offset.grow + 1.0f));
}

bool Limb::IsWhole() const {
    // The measured lengths hold only for this chain, so Reach leaves the limb alone once a link is
    // gone or has another parent.
    return end && lower.node && upper.node && end->Parent() == lower.node.Get() &&
           lower.node->Parent() == upper.node.Get() && upper.node->IsInside(*body);
}

void Limb::Segment::Bind(Fields& fields) {
    fields.Carry("node", node);
}

Quat Limb::Segment::RotationAlong(Vec3 direction, Vec3 hinge) const {
    // Undoing the rest frame first carries the bone's resting direction and hinge onto the wanted
    // ones.
    return LookRotation(direction, hinge) * glm::conjugate(restFrame);
}

} // namespace engine
