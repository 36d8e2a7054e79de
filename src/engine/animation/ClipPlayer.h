#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Rig.h"

namespace engine {

// Plays one clip at a time, without states or fades: a lid that opens, a flag that waves.
class ClipPlayer : public Rig {
public:
    void Bind(Fields& fields) override;

    // From its start; without a name, the first clip of the set.
    void Play(std::string_view name = {});

    // Leaves the body in the clip's first pose. A clip that ends by itself leaves it in its last.
    void Stop();

    bool IsPlaying() const { return isPlaying; }

private:
    void OnEnable() override;
    void OnDisable() override { isPlaying = false; }
    void AnimationUpdate() override;

    std::shared_ptr<const ClipSet> clipSet;
    std::string autoplay;

    const Clip* clip = nullptr;
    bool isPlaying = false;
    float time = 0;
    float announcedUntil = 0;
};

} // namespace engine
