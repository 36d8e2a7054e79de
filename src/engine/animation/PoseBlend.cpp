/*
 * Reads one pose into a skeleton and a list of offsets, then applies those offsets scaled by a
 * weight. The list must keep the order of the bone table, since the skeleton looks offsets up by
 * index.
 */
#include "engine/animation/PoseBlend.h"

#include "engine/animation/Pose.h"
#include "engine/data/Fields.h"

namespace engine {

void PoseBlend::Bind(Fields& fields) {
    fields.Carry("skeleton", skeleton);
    fields.Carry("offsets", pose);
    fields.Optional("weight", weight);
    if (fields.IsLoading()) {
        Data written;
        fields.Required("pose", written);
        ReadPose(written);
        SetWeight(weight);
    }
}

void PoseBlend::SetWeight(float newWeight) {
    weight = newWeight;
    std::vector<BoneOffset> offsets;
    for (const BoneOffset& offset : pose) {
        // Scaling starts from the stored pose, so repeated calls do not add up.
        offsets.push_back(offset * (weight / FULL_WEIGHT));
    }
    skeleton.Apply(offsets);
}

void PoseBlend::ReadPose(const Data& data) {
    const Pose named = Pose::Read(data, {});
    BoneTable table;
    for (const auto& [name, bone] : named.Bones()) {
        table.Add(name, bone.source);
        pose.push_back(bone.offset);
    }
    skeleton = Skeleton(Owner(), table);
}

} // namespace engine
