/*
 * Holds a node's shapes and turns them into world volumes whenever a query asks. A shape without a
 * size is measured from the node's meshes on creation, or earlier if a call needs it, and every
 * path that reads a size runs FitShapes first. Enabling puts the collider on the list that Physics
 * searches, and disabling takes it off.
 */
#include "engine/physics/Collider.h"

#include "engine/base/FatalError.h"
#include "engine/data/Fields.h"
#include "engine/data/Words.h"
#include "engine/physics/NodeOutline.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The name of a kind is short for a shape of that kind that is fitted.
ColliderShape ReadShape(const Data& data) {
    return data.IsText() ? ColliderShape{Fields::Read<ColliderShape::Kind>(data)}
                         : Fields::Read<ColliderShape>(data);
}

} // namespace

void Collider::Bind(Fields& fields) {
    if (Data written; fields.Optional("collider", written)) {
        // The default list holds one box without a size, which must not remain beside the written
        // shapes.
        shapes.clear();
        std::ranges::transform(OneOrMany(written), std::back_inserter(shapes), ReadShape);
    }
    fields.Carry("shapes", shapes);
    const bool isFitted = std::ranges::any_of(shapes, [](const ColliderShape& shape) { return !shape.size; });
    // Inactive renderers satisfy this check, but BoundsOfShapes skips inactive children, so
    // FitShapes still has to test for empty bounds.
    fields.Check(!isFitted || Owner().GetInChildren<MeshRenderer>(Search::INCLUDE_INACTIVE),
                 "the collider has no shapes to fit");
}

Bounds Collider::WorldBounds() {
    Bounds bounds;
    for (const Volume& volume : Volumes()) {
        bounds.Add(volume.WorldBounds());
    }
    return bounds;
}

std::vector<Volume> Collider::Volumes() {
    FitShapes();
    std::vector<Volume> volumes;
    for (const ColliderShape& shape : shapes) {
        volumes.push_back(shape.In(Owner().WorldMatrix()));
    }
    return volumes;
}

void Collider::Grow(float factor) {
    FitShapes();
    for (ColliderShape& shape : shapes) {
        *shape.size *= factor;
        // The padding is a length too: size 2 with pad 0.1, grown by 1.5, becomes 3 with 0.15, so
        // the padded half goes from 1.1 to 1.65.
        shape.pad *= factor;
    }
}

void Collider::OnCreate() {
    // Now, while the bones below are still in their resting pose.
    FitShapes();
}

void Collider::OnEnable() {
    Physics::Add(*this);
}

void Collider::OnDisable() {
    Physics::Remove(*this);
}

void Collider::FitShapes() {
    for (ColliderShape& shape : shapes) {
        if (shape.size) {
            continue;
        }
        const Bounds bounds = BoundsOfShapes(Owner());
        if (bounds.IsEmpty()) {
            throw FatalError(Describe() + " has no shapes to fit");
        }
        shape.FitTo(bounds);
    }
}

} // namespace engine
