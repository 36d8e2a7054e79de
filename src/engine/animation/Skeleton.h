#pragma once

#include <span>
#include <vector>

#include "engine/animation/BoneTable.h"
#include "engine/animation/Limb.h"

namespace engine {

// The nodes that a table of bones names in one body, with the poses they were loaded in.
class Skeleton {
public:
    Skeleton() = default;
    // Fails, at the line that named it, for a bone that the body lacks.
    Skeleton(Node& body, const BoneTable& table);

    void Bind(Fields& fields);

    // One offset for each bone, all at rest.
    std::vector<BoneOffset> RestOffsets() const { return std::vector<BoneOffset>(boneCount); }

    // Writes position, rotation and scale of every bone that still hangs where it was loaded.
    void Apply(std::span<const BoneOffset> offsets) const;

private:
    struct Joint {
        int bone = 0;
        Ref<Node> node;
        Ref<Node> parent;
        Vec3 position{0};
        Vec3 angles{0};
        Vec3 scale{1};

        void Bind(Fields& fields);
    };

    size_t boneCount = 0;
    std::vector<Joint> joints;
    std::vector<Limb> limbs;
    std::vector<int> limbBones;
};

} // namespace engine
