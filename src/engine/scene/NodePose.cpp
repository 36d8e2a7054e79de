// The geometry of a Node: its pose and its rectangle.

#include "engine/scene/Node.h"

namespace engine {

Vec3 Node::LocalPosition() const {
    return offset + Vec3(AnchorPoint(), 0);
}

// Euler angles are worked out on the first read after SetLocalRotation, then kept.
Vec3 Node::LocalAngles() const {
    if (std::exchange(areAnglesStale, false)) {
        angles = ToEuler(rotation);
    }
    return angles;
}

void Node::SetLocalPosition(Vec3 localPosition) {
    offset = localPosition - Vec3(AnchorPoint(), 0);
    InvalidatePose();
}

void Node::SetLocalRotation(Quat localRotation) {
    rotation = localRotation;
    areAnglesStale = true;
    InvalidatePose();
}

void Node::SetLocalAngles(Vec3 degrees) {
    // Kept from the input rather than derived from the rotation, which could give other angles for
    // the same turn: -90 reads back as 270.
    angles = {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
    rotation = FromEuler(SignedAngles(degrees));
    areAnglesStale = false;
    InvalidatePose();
}

void Node::SetLocalScale(Vec3 localScale) {
    scale = localScale;
    InvalidatePose();
}

const Mat4& Node::WorldMatrix() const {
    if (isPoseStale) {
        const Mat4 local = ComposeMatrix(LocalPosition(), rotation, scale);
        // Refreshes the ancestors first, so a node that is up to date has no stale ancestor.
        // InvalidatePose relies on this.
        worldMatrix = parent ? parent->WorldMatrix() * local : local;
        isPoseStale = false;
        ++poseVersion;
    }
    return worldMatrix;
}

Quat Node::Rotation() const {
    return parent ? parent->Rotation() * rotation : rotation;
}

Vec3 Node::Angles() const {
    // Under an unturned parent the local angles are the world's, and read back as they were
    // written.
    return !parent || parent->Rotation() == Quat() ? LocalAngles() : ToEuler(Rotation());
}

Vec3 Node::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

void Node::SetPosition(Vec3 worldPosition) {
    SetLocalPosition(parent ? parent->ToLocal(worldPosition) : worldPosition);
}

void Node::SetRotation(Quat worldRotation) {
    // The conjugate undoes the parent's turn, as it is the inverse of a unit quaternion.
    // Normalizing keeps rounding errors from building up.
    SetLocalRotation(
        glm::normalize(parent ? glm::conjugate(parent->Rotation()) * worldRotation : worldRotation));
}

void Node::SetAngles(Vec3 degrees) {
    if (!parent || parent->Rotation() == Quat()) {
        SetLocalAngles(degrees);
    } else {
        SetRotation(FromEuler(degrees));
    }
}

void Node::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != Vec3(0)) {
        SetRotation(LookRotation(direction, up));
    }
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    // Undoing one node at a time needs no matrix inverse, which a zero scale would spoil.
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    // Takes the steps of the local matrix back in reverse: position, then rotation, then scale.
    return (glm::conjugate(rotation) * (inParent - LocalPosition())) * Reciprocal(scale);
}

uint32_t Node::PoseVersion() const {
    // Brings a stale pose up to date, so that a pending change already shows in the number.
    WorldMatrix();
    return poseVersion;
}

Vec2 Node::Size() const {
    const bool stretches = parent && anchors.min != anchors.max;
    // With anchors from 0 to 1 in a parent 200 wide, a delta of -20 gives a width of 180.
    return stretches ? sizeDelta + parent->Size() * anchors.Size() : sizeDelta;
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // The pivot lies at the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
    return {-size * pivot, size * (1.0f - pivot)};
}

Vec2 Node::AnchorPoint() const {
    // Measured from the parent's pivot: in a parent of 100 by 50 with a centred pivot, anchors at
    // the top right corner give (50, 25).
    return parent ? parent->Size() * (anchors.PointAt(pivot) - parent->pivot) : Vec2(0);
}

void Node::SetAnchoredPosition(Vec2 position) {
    offset = {position, offset.z};
    InvalidatePose();
}

void Node::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    // Children must be recomputed too, since their anchor points depend on this size.
    InvalidatePose();
}

void Node::SetPivot(Vec2 fraction) {
    pivot = fraction;
    InvalidatePose();
}

void Node::SetAnchors(Rect fractions) {
    anchors = fractions;
    InvalidatePose();
}

void Node::InvalidatePose() {
    // Stops at a node that is stale already, because its descendants are as well. Repeated changes
    // between two reads thus cost one walk.
    if (!std::exchange(isPoseStale, true)) {
        for (Node* child : children) {
            child->InvalidatePose();
        }
    }
}

} // namespace engine
