#pragma once

#include "engine/audio/AudioClip.h"
#include "game/ui/currency/FlyingReward.h"

namespace game {

// The burst that shows planet points: one medal for each flies to where the screen that counts them says.
class EarnedMedalsEffect : public Component {
public:
    static inline Ref<EarnedMedalsEffect> inst;

    // Asked as each medal sets off, and told the running total as each lands.
    struct Landing {
        std::function<Vec3()> target;
        std::function<void(int counted)> counted;
    };

    void Bind(Fields& fields) override;

    // With nothing to add it only completes. When there are more points than medals, the last medal
    // carries the rest.
    void Play(int medalsBefore, int addMedals, const Action& onComplete, Landing where);

private:
    void OnCreate() override;

    void Land(int share, const Action& onComplete);

    Ref<FlyingReward> medal;
    AudioClip sfx;

    std::vector<Ref<FlyingReward>> medals;
    Landing landing;
    int burstsPlayed = 0;
    int counted = 0;
};

} // namespace game
