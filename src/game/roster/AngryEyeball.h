#pragma once

#include "game/roster/common/RosterEnemy.h"

namespace game {

class EyeLaserBeam;

// The floating eye-beast. It bites and rams, and in its laser every eye it has left fires a beam at the
// player, so each eye put out weakens the laser and the last one ends it. Its altered self wears a mask,
// which once aimed at takes its share of every hit until it breaks.
class AngryEyeball : public RosterEnemy {
public:
    void Bind(Fields& fields) override;
    void Init() override;
    void Prepare(const FightSetup& setup) override;
    void Disable() override;
    bool allowWeapon() const override { return Variant().useWeapon && EyesLeft() > 0; }

private:
    void StartStrike(const StrikeRow& row) override;
    void CheckPunchCancel(bool anyway) override;
    HitMode HitParts(float damage) override;
    void OnPartBroken(EnemyModule& part) override;
    float DamageMultiplier(const StrikeRow& row) const override;
    void KnockOut() override;

    int EyesLeft() const;
    void InitLaser();
    void StepLaser(float v);
    void PutOutBeams();

    Ref<EnemyModule> covidMask;
    Curve beamRotCurve;
    Ref<Material> laserBeamMaterial;
    Gradient defaultBeamColorGradient;
    Curve laserDamageMultiplierCurve; // By the share of eyes left.

    std::vector<Ref<EyeLaserBeam>> laserBeams; // One for each eye, in order.
    TweenValue tweenLaserShot{1.833333f, [this](float v) { StepLaser(v); }};
};

} // namespace game
