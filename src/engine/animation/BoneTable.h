#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Data.h"
#include "engine/math/Math.h"

namespace engine {

// Numbers the bones that a set of clips names, so that playing needs no names.
class BoneTable {
public:
    struct Bone {
        std::string name;
        Data source;   // Where it was first named, to report a model that lacks it.
        float lag = 0; // Seconds by which it trails the keys.
        // Set for the end of a Limb: where its knee or elbow points.
        std::optional<Vec3> bend;
    };

    int Add(const std::string& name, const Data& source);

    Bone& operator[](int index) { return bones[index]; }
    const std::vector<Bone>& All() const { return bones; }

private:
    std::vector<Bone> bones;
};

} // namespace engine
