/*
 * Ties the bones of a table to nodes and poses them from offsets that are indexed like the table.
 * Bones without a bend become joints, set directly from their rest values, and the others become
 * limbs that bend the two bones above.
 */
#include "engine/animation/Skeleton.h"

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

Node& FindBone(Node& body, const BoneTable::Bone& bone) {
    Node* node = body.FindDescendant(bone.name);
    if (!node && body.Name() != bone.name) {
        bone.source.Fail("there is no node '" + bone.name + "' below '" + body.Name() + "'");
    }
    // A descendant is preferred to the body if both have the name.
    return node ? *node : body;
}

} // namespace

Skeleton::Skeleton(Node& body, const BoneTable& table) : boneCount(table.All().size()) {
    for (int index = 0; index < std::ssize(table.All()); ++index) {
        const BoneTable::Bone& bone = table.All()[index];
        Node& node = FindBone(body, bone);
        if (!bone.bend) {
            // The body itself is animated wherever it is put.
            Node* parent = &node == &body ? nullptr : node.Parent();
            joints.push_back(
                {index, &node, parent, node.LocalPosition(), node.LocalAngles(), node.LocalScale()});
            continue;
        }
        // The order matters: the grandparent is looked up only once the parent is known to lie
        // below the body.
        if (&node == &body || node.Parent() == &body || node.Parent()->Parent() == &body) {
            bone.source.Fail("a bone that reaches needs two bones above it");
        }
        limbs.emplace_back(body, node, *bone.bend);
        limbBones.push_back(index);
    }
}

void Skeleton::Bind(Fields& fields) {
    fields.Carry("joints", joints);
    fields.Carry("limbs", limbs);
}

void Skeleton::Apply(std::span<const BoneOffset> offsets) const {
    for (const Joint& joint : joints) {
        Node* node = joint.node;
        // Rest values count from the old parent, so a node that was moved elsewhere is skipped.
        if (!node || (joint.parent && node->Parent() != joint.parent.Get())) {
            continue;
        }
        const BoneOffset& offset = offsets[joint.bone];
        node->SetLocalPosition(joint.position + offset.move);
        node->SetLocalAngles(joint.angles + offset.turn);
        node->SetLocalScale(joint.scale * (offset.grow + 1.0f));
    }
    // Limbs come after the joints, since they must reach from where the joints have put the bones
    // above them.
    for (size_t i = 0; i < limbs.size(); ++i) {
        limbs[i].Reach(offsets[limbBones[i]]);
    }
}

void Skeleton::Joint::Bind(Fields& fields) {
    fields.Carry("node", node);
    fields.Carry("parent", parent);
}

} // namespace engine
