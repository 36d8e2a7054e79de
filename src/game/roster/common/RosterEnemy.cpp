/*
 * Runs an ordinary enemy's fight from its tables of acts and strikes. Attack rolls a kind of
 * damage and finds its row; StartStrike begins the wind-up, and StrikeItself ends the strike and
 * lands it directly, through the weapon or by a shot. DealDamage takes hits on the enemy: to the
 * parts, then the health, then a block, a punch or the knock-out. Perform starts the other acts,
 * and lostParts, kept by the parts' callbacks, tells which hands are gone.
 */
#include "game/roster/common/RosterEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "game/battle/camera/MainCamera.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/enemy/LandingFX.h"
#include "game/enemy/modules/EnemyModule.h"
#include "game/enemy/weapons/EnemyProjectile.h"
#include "game/enemy/weapons/EnemyWeaponAbstract.h"
#include "game/player/aim/ObservableParent.h"
#include "game/roster/common/StunSpin.h"
#include "game/roster/common/StunWobble.h"
#include "game/ui/effects/KnockedOutEffect.h"

namespace game {
namespace {

constexpr float CHARGED_BREAK_WINDOW = 0.8f; // Of a simple strike's.
constexpr float HOVER_LANDS_EARLY = 0.3f;
constexpr float STUN_RECOVERY = 1;

} // namespace

void RosterEnemy::Bind(Fields& fields) {
    Enemy::Bind(fields);
    fields.Optional("leftHand", leftHand);
    fields.Optional("rightHand", rightHand);
    fields.Optional("leftHandFlag", leftHandFlag);
    fields.Optional("regrowthCues", regrowthCues);

    fields.Required("arrival", arrival);
    fields.Required("tease", tease);
    BindOdds(fields);
    fields.Optional("breakWindows", breakWindows);
    fields.Required("strikes", strikes);
    fields.Required("guard", guard);
    fields.Required("punched", punched);
    fields.Required("stun", stun);
    fields.Required("knockOut", knockOut);

    const bool isArmed = own.useWeapon || (alteredVersion && alteredVersion->useWeapon);
    const bool firesWeapon =
        std::ranges::any_of(strikes, [](const auto& row) { return row.second.firesWeapon; });
    fields.Check(!isArmed || !firesWeapon || weapon, "useWeapon needs a weapon");
    fields.Check(animator && shaker && auraBoneTransform && stunnedEffectAnchor.target && !materials.empty(),
                 "a roster enemy needs an animator, a shaker, a material, and its aura and stun anchors");
    fields.Check(!enemyName().empty() && enemySprite(), "a roster enemy needs a name and a portrait");
    fields.Check(hasBodyParts(), "a roster enemy needs body parts");
    fields.Check(IsBodyPart(leftHand) && IsBodyPart(rightHand), "its hands must be among its bodyParts");
    // RowFor falls back on these two; a "projectile" row may be left out.
    fields.Check(strikes.contains("simple") && strikes.contains("hard"),
                 "the strikes 'simple' and 'hard' are needed");
    for (const auto& [name, row] : strikes) {
        const auto sharesShot = [&row = row](const auto& other) { return other.second.shot == row.shot; };
        // Init ties a shot to the one row whose damage it deals, so two rows cannot share it.
        fields.Check(!row.shot || std::ranges::count_if(strikes, sharesShot) == 1,
                     "a shot belongs to one strike");
    }
}

void RosterEnemy::Init() {
    Enemy::Init();
    CheckParameters();
    for (const Ref<EnemyModule>& part : bodyParts) {
        InitPart(*part);
    }
    for (const auto& [name, row] : strikes) {
        if (row.shot) {
            // The callback keeps a reference to the row, as currentStrike keeps a pointer, so the
            // rows must stay where they are after Init.
            row.shot->Init([this, &row = row] { Inflict(row); }, row.flyTime);
        }
    }
    Disable();
}

// Looking a name up fails when the animator lacks it: better now than in mid-fight.
void RosterEnemy::CheckParameters() const {
    std::vector names{arrival.trigger,  tease.trigger,   guard.trigger, guard.blockedTrigger,
                      guard.endTrigger, punched.trigger, stun.trigger,  stun.flag,
                      knockOut.trigger, leftHandFlag,    guard.flag};
    for (const auto& [name, row] : strikes) {
        names.push_back(row.trigger);
    }
    std::erase(names, "");
    for (const std::string& name : names) {
        animator->Parameter(name);
    }
}

void RosterEnemy::InitPart(EnemyModule& part) {
    part.Init();
    part.onTossed = [this, &part] { lostParts.push_back(&part); };
    part.onReloadStarted = [this, &part] { PlayCues(regrowthCues[part.Owner().Name()]); };
    part.onReloadComplete = [this, &part] {
        // It may have been torn off again while it grew.
        if (!part.IsTossed()) {
            // A part torn off again before it was whole may stand in the list twice; this removes
            // all its entries at once.
            std::erase(lostParts, &part);
        }
    };
}

void RosterEnemy::Prepare(const FightSetup& setup) {
    // A part still lost when the last fight ended would otherwise count as missing in this one.
    lostParts.clear();
    Enemy::Prepare(setup);
    PrepareParts(setup);
}

void RosterEnemy::PrepareParts(const FightSetup& setup) {
    // Null when there is no boost or no fit part; it then equals no part below, and none is
    // boosted.
    const EnemyModule* coreCarrier = setup.isCoreBoosted ? PickCoreCarrier() : nullptr;
    for (const Ref<EnemyModule>& part : bodyParts) {
        if (Wears(*part)) {
            part->Prepare(getHealthTotal(), setup.isWeaken, part == coreCarrier);
        }
    }
}

EnemyModule* RosterEnemy::PickCoreCarrier() const {
    const int count = static_cast<int>(bodyParts.size());
    // From a random start the search goes once round the list: with four parts and a start of 3 it
    // tries 3, 0, 1, 2. The first that fits is taken, so a part that comes after unfit ones is
    // picked more often.
    const int start = Random::Range(0, count);
    for (int step = 0; step < count; ++step) {
        EnemyModule& part = *bodyParts[(start + step) % count];
        if (part.IsGoodForCoreBoosting() && Wears(part)) {
            return &part;
        }
    }
    return nullptr;
}

void RosterEnemy::Arrive() {
    // A turn left on the body would otherwise be the angle from which the arrival's move starts.
    Owner().SetLocalAngles({});
    Enemy::Arrive();
    Perform(arrival);
}

Routine RosterEnemy::ArriveCoroutine() {
    if (arrival.landing == ArrivalAct::Landing::HOVER) {
        // Hovering, the camera shakes and the cue plays before landingTime is up: at 1.7 seconds
        // for a landingTime of 2.
        co_await Seconds(landingTime - HOVER_LANDS_EARLY);
        MainCamera::inst->EnableShaking(0.5f, true, -1);
    } else if (arrival.landingCue) {
        co_await Seconds(landingTime);
        ShakeGround();
    } else {
        co_await Enemy::ArriveCoroutine();
    }
    if (arrival.landingCue) {
        arrival.landingCue->Play();
    }
}

void RosterEnemy::Tease() {
    Perform(tease);
}

void RosterEnemy::Disable() {
    Enemy::Disable();
    mover.Stop();
    if (stun.wobble) {
        stun.wobble->Stop();
    }
    if (stun.spin) {
        stun.spin->Stop();
    }
    for (const Ref<EnemyModule>& part : bodyParts) {
        part->Disable();
    }
    // The effect is one shared instance, so an enemy that was not knocked out leaves it alone.
    if (knockedOut) {
        KnockedOutEffect::inst->Stop();
    }
}

void RosterEnemy::Attack() {
    Enemy::Attack();
    const DamageType wanted = odds.Pick(Random::Value(), allowWeapon());
    Strike(Remap(CorrectDamageType(wanted, allowWeapon())));
}

void RosterEnemy::Strike(DamageType damageType) {
    StartStrike(RowFor(damageType));
}

// A projectile attack without a row of its own is made as the simple strike.
const StrikeRow& RosterEnemy::RowFor(DamageType damageType) const {
    if (damageType == DamageType::PROJECTILE && HasRow("projectile")) {
        return Row("projectile");
    }
    return Row(damageType == DamageType::HARD ? "hard" : "simple");
}

float RosterEnemy::BreakWindow(const StrikeRow& row) const {
    // With a simple window of 1.5, a hard strike that names no window of its own gets 1.5 * 0.8 =
    // 1.2.
    const float simple = altered ? breakWindows.y : breakWindows.x;
    return row.breakWindow.value_or(row.kind == DamageType::SIMPLE ? simple : simple * CHARGED_BREAK_WINDOW);
}

void RosterEnemy::StartStrike(const StrikeRow& row) {
    currentStrike = &row;
    // The hand is chosen before the trigger, the move and the cues, since the animator's flag, the
    // mirroring and the left-hand effects depend on it.
    if (row.handed) {
        ChooseHand(row);
    }
    BeginStrike(row.kind, row.windUp, BreakWindow(row), row.aura);
    Trigger(row.trigger);
    if (row.move) {
        StartMove(*row.move, row.handed && !usesLeftHand);
    }
    PlayCues(row.cues, true);
}

void RosterEnemy::ChooseHand(const StrikeRow& row) {
    // Told to shoot, or to make a strike that keeps its hand, with no hand left, it does as it did last.
    if (HandsLeft() > 0 || (row.kind != DamageType::PROJECTILE && !row.keepsHand)) {
        // With one hand left, that hand strikes; with both, or with none for an ordinary strike,
        // chance decides.
        usesLeftHand = HandsLeft() == 1 ? Has(leftHand) : Tween::RandomBoolean();
    }
    SetFlag(leftHandFlag, usesLeftHand);
}

void RosterEnemy::StrikeItself() {
    if (attackStarted) {
        // Ended first, since the blow may be answered with a stun or end the fight.
        EndStrike(PauseAfter(*currentStrike));
        Land(*currentStrike);
    }
}

void RosterEnemy::Land(const StrikeRow& row) {
    // A shot deals its damage when it arrives, through the callback set in Init. A strike that
    // needs the weapon deals none if allowWeapon is false by the time it lands.
    if (row.shot) {
        row.shot->Shoot();
    } else if (!row.firesWeapon) {
        Inflict(row);
    } else if (allowWeapon()) {
        weapon->Fire();
    }
}

void RosterEnemy::Inflict(const StrikeRow& row) {
    // Looked up when the damage is dealt: a shot goes by the enemy's state at its arrival, not at
    // its launch.
    const float damage = altered ? row.alteredDamage.value_or(row.damage) : row.damage;
    InflictDamageToThePlayer(damage * DamageMultiplier(row), row.kind, row.leastShare);
}

void RosterEnemy::CheckPunchCancel(bool anyway) {
    if (!punched.leavesMarks) {
        Enemy::CheckPunchCancel(anyway);
    } else if (anyway || IsStrikeBreakable()) {
        BreakStrike();
    }
}

bool RosterEnemy::StartBlocking() {
    if (!CanBlock()) {
        return false;
    }
    // A dodge leaves blocking false, so a hit during it is answered as a punch, yet true is
    // returned as for a block.
    blocking = !guard.isDodge;
    // With `awayFromAim` set, `eitherSide` is ignored. The flag goes to the animator before the
    // trigger that Perform sends.
    const bool mirrored = guard.awayFromAim ? ObservableParent::inst->isFacedToLeft()
                                            : guard.eitherSide && Tween::RandomBoolean();
    SetFlag(guard.flag, mirrored);
    Perform(guard, mirrored);
    return true;
}

void RosterEnemy::EndBlocking() {
    blocking = false;
    Trigger(guard.endTrigger);
}

float RosterEnemy::BlockShare(int halvesLeft, bool projectile) {
    constexpr std::array BLOWS{1.0f, 0.75f, 0.5f};
    constexpr std::array SHOTS{1.0f, 0.9f, 0.75f};
    // At 2 halves a blow gets 0.5 and a shot 0.75; at 0 both get 1. A count outside 0 to 2 makes
    // at() throw.
    return (projectile ? SHOTS : BLOWS).at(halvesLeft);
}

void RosterEnemy::DealDamage(float damage, bool projectile, float crit) {
    if (!AcceptsHits()) {
        return;
    }
    // The order matters here. The damage is worked out before HitParts can drop the block, and a
    // strike is cancelled before AnswerPunched, which flinches only when no strike is on.
    const Hit hit = GetCorrectedDamage(damage, projectile, crit);
    const HitMode mode = HitParts(hit.damage);
    CheckPunchCancel(false);
    LoseHealth(hit);

    if (health <= 0) {
        KnockOut();
        if (knockOut.sound) {
            PlayHitSound(*knockOut.sound, knockOut.projectileVolume, projectile);
        }
        PlayHitEffect(KNOCK_OUT_EFFECT_DAMAGE, mode);
        VibrationUnit::Vibrate(50);
        return;
    }
    if (blocking) {
        AnswerBlocked();
    } else {
        AnswerPunched(hit.damage, projectile, mode);
    }
    if (punched.alwaysMoves && punched.move) {
        StartMove(*punched.move, false);
    }
    PlayHitEffect(hit.damage, mode);
}

HitMode RosterEnemy::HitParts(float damage) {
    HitMode strongest = HitMode::MISSED;
    for (const Ref<EnemyModule>& part : bodyParts) {
        const HitMode mode = part->HitHighlighted(damage);
        if (IsBroken(mode)) {
            OnPartBroken(*part);
        }
        strongest = std::max(strongest, mode);
    }
    return strongest;
}

void RosterEnemy::OnPartBroken(EnemyModule& /*part*/) {
    using enum PunchedAct::PartLoss;
    if (punched.onPartLoss == DROP_BLOCK || punched.onPartLoss == BOTH) {
        blocking = false;
    }
    if (punched.onPartLoss == BREAK_ATTACK || punched.onPartLoss == BOTH) {
        CheckPunchCancel(true);
    }
}

void RosterEnemy::AnswerBlocked() {
    Trigger(guard.blockedTrigger);
    SoundPlayer::inst()->PlayEnemyBlocked();
    VibrationUnit::Vibrate(35);
}

void RosterEnemy::AnswerPunched(float damage, bool projectile, HitMode mode) {
    // TryBlinkWhite comes first so that it is called during a strike as well; the flinch needs
    // both.
    if (TryBlinkWhite() && !attackStarted) {
        Flinch();
    }
    Shake(damage);
    RestrictOnPunched(punched.recovery);

    PlayHitSound(punched.sound, punched.projectileVolume, projectile);
    VibrationUnit::VibrateOnEnemyHit(static_cast<int>(mode));
}

void RosterEnemy::PlayHitSound(Cue sound, std::optional<float> projectileVolume, bool projectile) {
    if (projectile) {
        // `sound` is a copy, so the table keeps its own volume. Its delay and followers are passed
        // over, since Play is called directly.
        sound.volume = projectileVolume.value_or(sound.volume);
    }
    sound.Play();
}

void RosterEnemy::Flinch() {
    Perform(punched);
    StopReeling();
}

void RosterEnemy::StopReeling() {
    if (stun.wobble && stun.hitsEndWobble) {
        stun.wobble->Stop();
    }
    if (stun.spin) {
        stun.spin->Unwind();
    }
}

void RosterEnemy::Stun() {
    Enemy::Stun();
    Perform(stun);
    SetFlag(stun.flag, true);
    StartRoutine(ClearStunFlagLater());
    if (stun.wobble) {
        stun.wobble->Play(stunnedTime);
    }
    if (stun.spin) {
        stun.spin->Play(stunnedTime);
    }
}

Routine RosterEnemy::ClearStunFlagLater() {
    // A stun of 3 seconds lets go of the flag after 2, which leaves the last second for the
    // recovery.
    co_await Seconds(stunnedTime - STUN_RECOVERY);
    SetFlag(stun.flag, false);
}

void RosterEnemy::KnockOut() {
    Enemy::KnockOut();
    Perform(knockOut);
    // A wobble that hits do not end goes on through the knock-out until Disable stops it.
    StopReeling();
    for (const Ref<ParticleSystem>& flame : knockOut.putsOut) {
        flame->Stop();
    }
    if (knockOut.showsMark) {
        KnockedOutEffect::inst->Play(stunnedEffectAnchor.target, stunnedEffectAnchor.offset);
    }
}

void RosterEnemy::Perform(const Act& act, bool mirrored) {
    Trigger(act.trigger);
    if (act.move) {
        StartMove(*act.move, mirrored);
    }
    PlayCues(act.cues);
}

void RosterEnemy::PlayCues(const std::vector<Cue>& cues, bool belongToStrike) {
    for (const Cue& cue : cues) {
        if (cue.after > 0) {
            StartRoutine(PlayLater(cue, belongToStrike));
        } else {
            cue.Play(usesLeftHand);
            PlayCues(cue.then);
        }
    }
}

// The cue is taken by value, so the coroutine holds its own copy through the wait.
Routine RosterEnemy::PlayLater(Cue cue, bool belongsToStrike) {
    co_await Seconds(cue.after);
    if (!belongsToStrike || attackStarted || cue.always) {
        cue.Play(usesLeftHand);
        // Delays add up along the chain: a follower of 0.25 after a cue of 0.5 plays 0.75 seconds
        // from the start.
        PlayCues(cue.then);
    }
}

bool RosterEnemy::IsBodyPart(const EnemyModule* part) const {
    return !part ||
           std::ranges::any_of(bodyParts, [part](const Ref<EnemyModule>& listed) { return listed == part; });
}

bool RosterEnemy::Has(const EnemyModule* part) const {
    // A hand that was never set counts as missing here, though IsBodyPart lets it pass so that an
    // enemy without hands can be bound.
    return part && std::ranges::count(lostParts, part) == 0;
}

} // namespace game
