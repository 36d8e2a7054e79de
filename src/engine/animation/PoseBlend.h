#pragma once

#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/scene/Component.h"

namespace engine {

// Takes the nodes below it part of the way to one pose: wings that open, a blade that slides out.
class PoseBlend : public Component {
public:
    static constexpr float FULL_WEIGHT = 100;

    void Bind(Fields& fields) override;

    // 0 is the model as written and FULL_WEIGHT the pose. It takes effect at once, and may overshoot.
    void SetWeight(float newWeight);
    float Weight() const { return weight; }

private:
    void ReadPose(const Data& data);

    Skeleton skeleton;
    std::vector<BoneOffset> pose;
    float weight = 0;
};

} // namespace engine
