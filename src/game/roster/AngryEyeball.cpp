/*
 * Runs a laser shot beside the shared strike logic. The shot has a tween of its own, started with
 * the projectile strike, which lights a beam for each eye still in place, steps their colour and
 * motion, detaches them on the way and puts them out when it completes. As it is separate from the
 * base class's strike, a cancelled strike, a knock-out, the loss of the last eye and Disable each
 * have to end it as well.
 */
#include "game/roster/AngryEyeball.h"

#include "engine/base/FatalError.h"
#include "engine/render/Material.h"
#include "game/enemy/modules/EnemyModule.h"
#include "game/roster/EyeLaserBeam.h"

namespace game {
namespace {

constexpr float BEAMS_LEAVE = 0.725f; // Of the shot: just before its hit.

} // namespace

void AngryEyeball::Bind(Fields& fields) {
    RosterEnemy::Bind(fields);
    fields.Required("covidMask", covidMask);
    fields.Required("beamRotCurve", beamRotCurve);
    fields.Required("laserBeamMaterial", laserBeamMaterial);
    fields.Required("defaultBeamColorGradient", defaultBeamColorGradient);
    fields.Required("laserDamageMultiplierCurve", laserDamageMultiplierCurve);
    fields.Check(HasRow("projectile"), "the eyeball needs its laser, a 'projectile'");
}

void AngryEyeball::Init() {
    // The mask learns its place here, which the first Disable puts it back in.
    covidMask->Init();
    RosterEnemy::Init();
    InitLaser();
}

void AngryEyeball::InitLaser() {
    // Every entry of bodyParts must carry a beam, and the beam at an index belongs to the eye at
    // that index. Reordering bodyParts after this would light and put out the wrong beams.
    for (const Ref<EnemyModule>& eye : bodyParts) {
        EyeLaserBeam* beam = eye->Owner().GetInChildren<EyeLaserBeam>(Search::INCLUDE_INACTIVE);
        if (!beam) {
            throw FatalError(eye->Describe() + " needs an EyeLaserBeam");
        }
        beam->Init(beamRotCurve);
        laserBeams.emplace_back(beam);
    }
    tweenLaserShot.lateUpdate = true; // After the eyes have been animated.
    tweenLaserShot.onStart = [this] {
        for (size_t i = 0; i < laserBeams.size(); ++i) {
            // A lost eye keeps its place in both lists, so its beam has to be passed over here.
            if (!bodyParts[i]->IsTossed()) {
                laserBeams[i]->Enable();
            }
        }
    };
    tweenLaserShot.onComplete = [this] { PutOutBeams(); };
    // At 0.725 of 1.833333 seconds, the beams are detached about 1.33 seconds into the shot.
    tweenLaserShot.tweenEvents.emplace_back(
        [this] {
            for (const Ref<EyeLaserBeam>& beam : laserBeams) {
                beam->Detach();
            }
        },
        BEAMS_LEAVE);
}

void AngryEyeball::Prepare(const FightSetup& setup) {
    RosterEnemy::Prepare(setup);
    // The mask is handled apart from the eyes, so it needs its own calls to be prepared, hit and
    // disabled.
    if (altered) {
        covidMask->Prepare(getHealthTotal(), setup.isWeaken, false);
    }
}

void AngryEyeball::Disable() {
    RosterEnemy::Disable();
    covidMask->Disable();
    tweenLaserShot.Break();
    // Done directly, so that the beams go out even if no shot was running.
    PutOutBeams();
}

void AngryEyeball::PutOutBeams() {
    for (const Ref<EyeLaserBeam>& beam : laserBeams) {
        beam->Disable();
    }
}

void AngryEyeball::StartStrike(const StrikeRow& row) {
    RosterEnemy::StartStrike(row);
    if (row.kind == DamageType::PROJECTILE) {
        tweenLaserShot.Start();
    }
    Log::Error("攻击蓄力时间=>{}", row.windUp);
}

void AngryEyeball::CheckPunchCancel(bool anyway) {
    // A hit that does not break the strike leaves the laser to run on.
    const bool breaks = anyway || IsStrikeBreakable();
    if (breaks) {
        Log::Error("好像是死亡，才会走这里； tweenStrikeItself.Break()");
    }
    // The answer in breaks is taken before this call, which may end the strike and so change what
    // IsStrikeBreakable says.
    RosterEnemy::CheckPunchCancel(anyway);
    if (breaks && tweenLaserShot.IsActive()) {
        tweenLaserShot.Finish();
    }
}

HitMode AngryEyeball::HitParts(float damage) {
    const HitMode mode = RosterEnemy::HitParts(damage);
    if (altered) {
        // The mask gets the same damage figure as the eyes, but its own result is dropped: the
        // caller learns only what the base call returned.
        covidMask->HitHighlighted(damage);
    }
    return mode;
}

void AngryEyeball::OnPartBroken(EnemyModule& part) {
    RosterEnemy::OnPartBroken(part);
    // Its beam would fire on from the eye as that rolls away.
    const auto eye =
        std::ranges::find_if(bodyParts, [&part](const Ref<EnemyModule>& each) { return each == &part; });
    // The eye's offset in bodyParts is the index of its beam. For a part that is not in the list,
    // at() throws.
    laserBeams.at(eye - bodyParts.begin())->Disable();
    if (EyesLeft() == 0 && tweenLaserShot.IsActive()) {
        tweenLaserShot.Finish();
        // Passing true skips the question of whether the strike can still be broken, since a laser
        // with no eye left has to be called off at any point.
        CheckPunchCancel(true);
    }
}

float AngryEyeball::DamageMultiplier(const StrikeRow& row) const {
    if (row.kind != DamageType::PROJECTILE) {
        return 1;
    }
    // Both counts are cast first, as whole-number division would give 0 for all but a full set.
    // With 3 of 4 eyes the curve is read at 0.75.
    const float eyesShare = static_cast<float>(EyesLeft()) / static_cast<float>(bodyParts.size());
    return laserDamageMultiplierCurve.Evaluate(eyesShare);
}

void AngryEyeball::KnockOut() {
    RosterEnemy::KnockOut();
    if (tweenLaserShot.IsActive()) {
        tweenLaserShot.Finish();
    }
}

void AngryEyeball::StepLaser(float v) {
    laserBeamMaterial->SetColor(defaultBeamColorGradient.Evaluate(v));
    for (const Ref<EyeLaserBeam>& beam : laserBeams) {
        beam->OnUpdate(v);
    }
}

int AngryEyeball::EyesLeft() const {
    return static_cast<int>(
        std::ranges::count_if(bodyParts, [this](const Ref<EnemyModule>& eye) { return Has(eye); }));
}

} // namespace game
