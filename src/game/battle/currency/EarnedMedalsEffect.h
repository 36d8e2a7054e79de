#pragma once

#include "engine/audio/AudioClip.h"
#include "game/battle/currency/FlyingReward.h"

namespace game {

// The burst that shows planet points: one medal for each flies to the next-world bar or the tournament.
class EarnedMedalsEffect : public Component {
public:
    static inline Ref<EarnedMedalsEffect> inst;

    void Bind(Fields& fields) override;

    // With nothing to add it only completes. When there are more points than medals, the last medal
    // carries the rest.
    void Play(int medalsBefore, int addMedals, const Action& onComplete);

private:
    void OnCreate() override;

    Vec3 ChooseTarget() const;
    void Land(int share, const Action& onComplete);

    Ref<FlyingReward> medal;
    AudioClip sfx;

    std::vector<Ref<FlyingReward>> medals;
    int burstsPlayed = 0;
    int counted = 0;
};

} // namespace game
