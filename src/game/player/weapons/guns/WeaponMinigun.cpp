/*
 * Fires a magazine as one timed burst. PreparedFire sizes tweenBurst to the rounds left, and its
 * updates fire whichever rounds have fallen due. Fire is the release of the button: it stops the
 * burst at once, or leaves a request that OnStopAllowed picks up after the minimum time. Both go
 * through StopBurst, and OnBurstEnded then cleans up. roundsShot outlives the burst, so a
 * part-used magazine carries over, and it returns to 0 in Prepare or when a reload completes.
 */
#include "game/player/weapons/guns/WeaponMinigun.h"

#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "game/battle/controls/ControlButtonAttack.h"
#include "game/battle/controls/ControlButtonsController.h"
#include "game/battle/hud/Scope.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/player/PlayerController.h"
#include "game/player/robot/PlayerRobot.h"
#include "game/player/weapons/guns/MinigunBullet.h"

namespace game {
namespace {

enum SpecID { BULLET_DAMAGE, ROUNDS, ROUNDS_PER_MINUTE, RELOAD_TIME };

// Enemies grow with a magazine's damage, less what is likely to miss.
constexpr float STRIKE_WEIGHT = 0.8f;

constexpr float DEGREES_PER_ROUND = 60; // Six barrels.
constexpr float SPIN_OUTSIDE_FIGHT = 90;
constexpr Vec3 BARRELS_OUTSIDE_FIGHT{0, 0, -0.4f};
constexpr float SCOPE_HIDE_TIME = 0.15f;

constexpr float CASING_FALL_TIME = 0.7f;
constexpr float CASING_INTERVAL = 0.15f;
constexpr int CASINGS_STILL_FALLING = 5;

} // namespace

void WeaponMinigun::Bind(Fields& fields) {
    ArmCannon::Bind(fields);
    fields.Required("audioSource", audioSource);
    fields.Required("barrelsTransform", barrelsTransform);
    fields.Required("bulletSpawnPos", bulletSpawnPos);
    fields.Required("bulletPrefab", bulletPrefab);
    fields.Required("firesFX", firesFX);
    fields.Required("gilzesFX", gilzesFX);
    fields.Required("gilzesSounds", gilzesSounds);
    fields.Optional("gilzaSoundVolume", gilzaSoundVolume);
    fields.Optional("minTimeFiring", minTimeFiring);
    fields.Check(!gilzesSounds.empty(), "the casings need a sound");
}

void WeaponMinigun::Init() {
    // The prefab itself serves as the first bullet, so 24 clones make up the 25.
    bullets.push_back(bulletPrefab);
    while (bullets.size() < MAX_ROUNDS) {
        bullets.emplace_back(&bulletPrefab->Owner().Clone().Require<MinigunBullet>());
    }
    tweenBurst.onComplete = [this] { OnBurstEnded(); };
    tweenReload.onComplete = [this] { roundsShot = 0; };
    ArmCannon::Init();
}

int WeaponMinigun::MagazineSize() const {
    // At least 1, because ShowMagazine divides by the total, and at most MAX_ROUNDS, because Shoot
    // uses the round's number as an index into bullets.
    return std::clamp(RoundToInt(Spec(ROUNDS)), 1, MAX_ROUNDS);
}

float WeaponMinigun::GetOneStrikeDamage() const {
    // Works from the specs, not from bulletDamage and roundsTotal, which are not set until
    // OnGoActive. A damage of 4 with 20 rounds gives 4 * 20 * 0.8 = 64.
    return ScaledSpec(BULLET_DAMAGE) * static_cast<float>(MagazineSize()) * STRIKE_WEIGHT;
}

void WeaponMinigun::Prepare(bool handRight) {
    ArmCannon::Prepare(handRight);
    barrelsTransform->SetLocalPosition(BARRELS_OUTSIDE_FIGHT);
    barrelSpin = SPIN_OUTSIDE_FIGHT;
    allowToStopFiring = requestedStopFiring = false;
    roundsShot = 0;
}

void WeaponMinigun::OnGoActive() {
    ArmCannon::OnGoActive();
    bulletDamage = ScaledSpec(BULLET_DAMAGE);
    roundsTotal = MagazineSize();
    // Seconds between rounds: 600 rounds a minute give 0.1. SetArmedPosPercent and PreparedFire
    // both depend on it.
    fireDelay = 60 / Spec(ROUNDS_PER_MINUTE);
    tweenReload.SetTime(Spec(RELOAD_TIME));
    barrelsTransform->SetLocalPosition(Vec3(0));
}

void WeaponMinigun::Disable() {
    ArmCannon::Disable();
    for (MinigunBullet* bullet : bullets) {
        bullet->Disable();
    }
}

void WeaponMinigun::SetArmedPosPercent(float percent) {
    ArmCannon::SetArmedPosPercent(percent);
    // One barrel passes for each round at full pose: with a delay of 0.1 the barrels turn at 600
    // degrees a second, and at half pose at 300.
    barrelSpin = DEGREES_PER_ROUND / fireDelay * percent;
}

void WeaponMinigun::Update() {
    barrelsTransform->SetLocalAngles(barrelsTransform->LocalAngles() +
                                     FORWARD_AXIS * (barrelSpin * Time::Delta()));
}

void WeaponMinigun::OnAttackPrepare() {
    ArmCannon::OnAttackPrepare();
    Scope::inst->SetBullets(RoundsLeft(), false);
}

void WeaponMinigun::PreparedFire() {
    // A burst takes what is left of the magazine, which after an early release is less than
    // roundsTotal.
    burstRounds = RoundsLeft();
    burstShot = 0;
    allowToStopFiring = false;
    PlayerController::inst->SetAttackingCondition(true);

    // A burst too short to be stopped gets its stop event at the very end, which uses up the request.
    tweenBurst.SetTime(fireDelay * static_cast<float>(burstRounds));
    // Event times are shares of the burst. With 20 rounds at 0.1 seconds the burst lasts 2, so
    // stopping is allowed from 0.5 / 2 = 0.25.
    tweenBurst.tweenEvents = {{[this] { OnStopAllowed(); }, minTimeFiring / tweenBurst.GetTime()},
                              {[] { PlayerController::inst->RequestReleaseAction(); }, 1}};
    tweenBurst.Start();

    gilzesFX->Play();
    firesFX->Play();
    if (PlayerPrefsController::sound) {
        audioSource->Play();
    }
    // Runs beside the burst and outlasts it, as the last casings land after the firing ends.
    StartRoutine(DropCasings());
}

void WeaponMinigun::ShootDueRounds(float progress) {
    // The 1 makes the first round leave at progress 0. With 20 rounds, 0.5 makes 11 due, and 1
    // would make 21 without the cap.
    const int due = std::min(FloorToInt(progress * static_cast<float>(burstRounds)) + 1, burstRounds);
    // A long frame can make several rounds due, and the loop catches up on them all.
    for (; burstShot < due; ++burstShot) {
        Shoot();
    }
}

void WeaponMinigun::Shoot() {
    // Since burstRounds starts as RoundsLeft, roundsShot stays below roundsTotal here, and so
    // within bullets.
    bullets[roundsShot++]->Fire(*this, *bulletSpawnPos, bulletDamage);
    ShowMagazine(true);
    Scope::inst->SetBullets(RoundsLeft(), true);
}

void WeaponMinigun::Fire() {
    requestedStopFiring = true;
    if (allowToStopFiring) {
        StopBurst();
    }
}

void WeaponMinigun::OnStopAllowed() {
    allowToStopFiring = true;
    if (requestedStopFiring) {
        StopBurst();
    }
}

void WeaponMinigun::StopBurst() {
    if (tweenBurst.TimeLeft() > 0) {
        // Caps the burst at what it has fired, so that a last update from Finish cannot shoot the
        // remaining rounds. With no time left the cap stays as it was, and rounds still due can go
        // out.
        burstRounds = burstShot;
    }
    tweenBurst.Finish();
    // Cleared for the next burst, which an old request would end as soon as stopping was allowed.
    allowToStopFiring = requestedStopFiring = false;
}

void WeaponMinigun::OnBurstEnded() {
    Robot().StopAnimatingFire(armedToHandRight);
    Scope::inst->Hide(SCOPE_HIDE_TIME);
    PlayerController::inst->SetAttackingCondition(false);
    MaximizeHand();
    gilzesFX->Stop();
    firesFX->Stop();
    audioSource->Stop();
    // A part-used magazine skips this, so its next burst can start without a reload.
    if (RoundsLeft() <= 0) {
        ShowMagazine(false);
        tweenReload.Start();
    }
}

void WeaponMinigun::QuickLoad() {
    // A release that was waiting belonged to this attack, and must not cut the next burst short.
    requestedStopFiring = false;
    Robot().HideWeapon(armedToHandRight, true);
    PlayerController::inst->SetAttackingCondition(false);
    MaximizeHand();
}

void WeaponMinigun::OnGameOver() {
    StopBurst();
    PlayerController::inst->SetAttackingCondition(false);
}

void WeaponMinigun::ShowMagazine(bool ready) const {
    const ControlAction hand = armedToHandRight ? ControlAction::ATTACK_RIGHT : ControlAction::ATTACK_LEFT;
    ControlButtonsController::inst->ShowPartlyReady(
        hand, static_cast<float>(RoundsLeft()) / static_cast<float>(roundsTotal), ready);
}

Routine WeaponMinigun::DropCasings() {
    co_await Seconds(CASING_FALL_TIME);
    bool isFiring = true;
    for (int afterBurst = 0; afterBurst < CASINGS_STILL_FALLING; afterBurst += isFiring ? 0 : 1) {
        // Once false it stays false, so a new burst started meanwhile does not prolong this
        // routine. From then on five more sounds play, 0.15 seconds apart, which roughly covers
        // the 0.7 seconds of fall.
        isFiring = isFiring && tweenBurst.IsActive();
        const int pick = Random::Effects().Range(0, static_cast<int>(gilzesSounds.size()));
        SoundPlayer::inst()->PlaySoundFX(gilzesSounds[pick], gilzaSoundVolume, 0, 1);
        co_await Seconds(CASING_INTERVAL);
    }
}

} // namespace game
