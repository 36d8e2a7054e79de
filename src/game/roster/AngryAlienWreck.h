#pragma once

#include "game/roster/common/VersatileEnemy.h"

namespace engine {
class AudioSource;
}

namespace game {

// The crashed saucer that bounces in on a spring. Its two pincers grow back; while one is missing it has
// fewer attacks, and its snap and its roll hurt less.
class AngryAlienWreck : public VersatileEnemy {
public:
    void Bind(Fields& fields) override;
    void Init() override;
    void Arrive() override;
    void Disable() override;

private:
    // A touch of the ground during the arrival.
    struct Bounce {
        void Bind(Fields& fields);

        float at = 0; // As a share of the arrival.
        float shake = 0;
        int vibration = 0;
        Cue cue;
    };

    Routine ArriveCoroutine() override { co_return; }
    std::string Limit(std::string chosen) const override;
    void StartStrike(const StrikeRow& row) override;
    void Land(const StrikeRow& row) override;

    void Hop(float t);
    void TouchDown(const Bounce& bounce);
    Routine RollSoundCoroutine();

    Vec3 posArrive;
    Vec3 posStd;
    Curve curveArriveY;
    Curve curveArriveZ;
    Curve curveArriveScale;
    std::vector<Bounce> bounces;
    Ref<AudioSource> rollSource;
    Cue rollHit;
    Cue rollEnd;

    TweenValue tweenArrive{1.3333334f, [this](float t) { Hop(t); }};
};

} // namespace game
