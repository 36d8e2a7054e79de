/*
 * Runs one small enemy through a fight: it arrives at a seat, flies from seat to seat and attacks
 * in between. Init() comes once, then for each fight PrepareForFight(), the two coroutines and
 * finally Disable(). The repeating tweenMoveAround drives it all: before a flight it picks a seat
 * or starts an attack, and during the flight it moves targetTransform, which Update() makes the
 * body follow. The flags allowBehaviour, attacking and takingDamage together decide whether it may
 * act, so code that clears one of them usually has to resume the tween too.
 */
#include "game/enemy/herd/SmallEnemyAbstract.h"

#include "engine/animation/Animator.h"
#include "engine/base/FatalError.h"
#include "engine/effects/ParticleSystem.h"
#include "game/battle/hud/HealthBar.h"
#include "game/core/tween/Shaker.h"
#include "game/enemy/EnemyAuras.h"
#include "game/enemy/FightTarget.h"
#include "game/enemy/herd/SmallEnemiesHerd.h"
#include "game/enemy/herd/SmallEnemiesStructure.h"
#include "game/enemy/herd/SmallEnemyPart.h"
#include "game/enemy/herd/SmallEnemySeat.h"

namespace game {
namespace {

constexpr float START_DELAY_BEFORE_BEHAVE = 0.25f;
constexpr float CHECK_BEHAVIOUR_INTERVAL = 2;
constexpr float SPRING_STRENGTH = 15;
constexpr float HOP_DEPTH = 1.2f; // Towards the player, and back.
// Shortest and longest pause, in seconds.
constexpr Vec2 DELAY_AFTER_ATTACK{1.5f, 3};
constexpr Color COLOR_BLINK_WHITE{2.5f, 2.5f, 2.5f, 2.5f};

} // namespace

void SmallEnemyAbstract::Bind(Fields& fields) {
    EnemyModule::Bind(fields);
    fields.Required("smallEnemyType", smallEnemyType);
    fields.Required("damage", damage);
    fields.Required("body", body);
    fields.Optional("parts", parts);
    fields.Required("explosionFX", explosionFX);
    fields.Optional("explosionSFX", explosionSFX);
    fields.Optional("moveAroundTimeMin", moveAroundTimeMin);
    fields.Optional("moveAroundTimeMax", moveAroundTimeMax);
    fields.Optional("moveAroundDelayMin", moveAroundDelayMin);
    fields.Optional("moveAroundDelayMax", moveAroundDelayMax);
    fields.Optional("delayBetweenActionsMax", delayBetweenActionsMax);
    fields.Check(damage > 0, "a small enemy must do some damage");
}

SmallEnemiesHerd& SmallEnemyAbstract::Herd() const {
    return *SmallEnemiesHerd::inst;
}

void SmallEnemyAbstract::Init(EnemyModule* /*parentModule*/) {
    EnemyModule::Init(nullptr);
    animator = body->GetInChildren<Animator>(Search::INCLUDE_INACTIVE);
    shaker = body->GetInChildren<Shaker>(Search::INCLUDE_INACTIVE);
    if (!animator || !shaker) {
        throw FatalError(Describe() + " needs an animator and a shaker in its body");
    }
    // A child of the herd and not of this node, so its local position is in the herd's space.
    targetTransform = &Herd().Owner().AddChild(Owner().Name() + "_target");
    InitFlights();
    // Fades from the white flash back to the standard colour as v goes from 0 to 1.
    tweenWhiteBlink.onUpdate = [this](float v) {
        SetEmissionColor(Lerp(COLOR_BLINK_WHITE, emissionColorStd, v));
    };
    SetEmissionColor(emissionColorStd);
    for (const Ref<SmallEnemyPart>& part : parts) {
        part->Init();
    }
    // A flight that paused during the hit goes on here, unless behaviour was forbidden meanwhile.
    tweenTakingDamage.onComplete = [this] {
        takingDamage = false;
        if (allowBehaviour) {
            tweenMoveAround.Resume();
        }
    };
    // Moved out of this node, which Disable() deactivates.
    explosionFX->Owner().SetParent(&Herd().Owner());
}

// Triggers are fired by index, so the enum of a kind must follow the order of the animator's
// parameters. Call it after Init(), which finds the animator.
void SmallEnemyAbstract::RequireParameters(int count) const {
    if (animator->ParameterCount() < count) {
        throw FatalError(fmt::format("{} needs {} animator parameters", Describe(), count));
    }
}

void SmallEnemyAbstract::InitFlights() {
    tweenMoveAround.timeMin = moveAroundTimeMin;
    tweenMoveAround.timeMax = moveAroundTimeMax;
    tweenMoveAround.delayMin = moveAroundDelayMin;
    tweenMoveAround.delayMax = moveAroundDelayMax;
    tweenMoveAround.looping = Tween::Looping::REPEAT;
    tweenMoveAround.onRepeatBeforeDelay = true;
    // Runs when a flight ends, before the pause at the seat. An attack started here does not pause
    // the tween; if it still runs when the next flight is due, ChangeSeat() does.
    tweenMoveAround.onRepeat = [this] {
        if (!allowBehaviour) {
            tweenMoveAround.Pause();
        }
        CheckAction();
    };
    tweenMoveAround.onPrepared = [this] { ChangeSeat(); };
    tweenMoveAround.tweenEvents = {{[this] { ReachHalfway(); }, 0.5f}, {[this] { Animate(IDLE); }, 0.9f}};
}

void SmallEnemyAbstract::PrepareForFight(float maxHealth, float damageMultiplier, bool isCoreBoosted,
                                         bool isWeaken) {
    // The boost comes before the halving: with a `maxHealth` of 0.2, a weakened core carrier has a
    // maximum of 0.6 and starts at 0.3.
    this->maxHealth = isCoreBoosted ? 3 * maxHealth : maxHealth;
    health = isWeaken ? this->maxHealth / 2 : this->maxHealth;
    this->isCoreBoosted = isCoreBoosted;
    if (isCoreBoosted) {
        EnemyAuras::inst->PlayCoreBoostedPE(*body);
    }
    this->damageMultiplier = damageMultiplier;
    isInUse = true;
    destroyed = tossed = false;
    SetAllowBehaviour(false);
    springToTarget = takingDamage = false;
    // Stays null until ArriveCoroutine() takes a seat, and code that runs before that has to check
    // for it.
    seatCurr = nullptr;
    UnHighlight();
    UpdateOutlineColor();
    SetEmissionColor(emissionColorStd);
}

Routine SmallEnemyAbstract::ArriveCoroutine(float delay) {
    co_await Seconds(delay);
    Owner().SetActive(true);
    EnableTriggers(true);
    // The seat must be taken before ShowUp(), which flies to SeatPosition(). The spring is still
    // off, so the entrance can move the body by itself.
    seatCurr = Herd().GetFreeSeat(Tween::RandomBoolean());
    if (!seatCurr) {
        throw FatalError(Herd().Describe() + " has more small enemies than seats");
    }
    closeRange = seatCurr->closeRange;
    targetTransform->SetLocalPosition(SeatPosition());
    ShowUp();
}

Routine SmallEnemyAbstract::StartDelayBeforeBehaveCoroutine() {
    co_await Seconds(START_DELAY_BEFORE_BEHAVE);
    // It may have been disabled during the wait.
    if (!isInUse) {
        co_return;
    }
    // One that is still flying in is on its way to its seat.
    targetTransform->SetLocalPosition(seatCurr ? SeatPosition() : body->LocalPosition());
    SetAllowBehaviour(true);
    springToTarget = true;
    // A random first delay for each one, so the herd does not set off all at once.
    const float delay = Random::Range(0.0f, moveAroundDelayMax);
    tweenMoveAround.Start(delay);
    HealthBar::inst->SetProgress(true, delay);
    co_await CheckBehaviourCoroutine();
}

// Restarts flights that were paused with nothing else to resume them, such as that of a stranded
// one after SetAllowBehaviour(). It ends at the first check of isInUse after Disable().
Routine SmallEnemyAbstract::CheckBehaviourCoroutine() {
    while (isInUse) {
        co_await Seconds(CHECK_BEHAVIOUR_INTERVAL);
        if (allowAction()) {
            tweenMoveAround.Resume();
        }
    }
}

void SmallEnemyAbstract::Update() {
    if (springToTarget) {
        // Covers a share of the remaining gap each frame: at 60 frames a second, 15 / 60, a
        // quarter of it. The body thus trails the target and slows down as it nears.
        const Vec3 position = body->Position();
        body->SetPosition(position +
                          (targetTransform->Position() - position) * Time::Delta() * SPRING_STRENGTH);
    }
}

void SmallEnemyAbstract::SetAllowBehaviour(bool allowed) {
    allowBehaviour = allowed;
    if (allowed) {
        // The pause counts from now, with a random length, so permission to act does not set off
        // every attack together.
        lastTimeAttackPerformed = Time::Real();
        delayBetweenActionsCurr = Random::Range(0.0f, delayBetweenActionsMax);
    } else {
        // Breaks only a wind-up; an attack past that point runs on.
        BreakAttack(false);
    }
    // One that is stranded flies on at the next check of its behaviour.
    if (allowAction() && !IsStranded()) {
        tweenMoveAround.Resume();
    }
}

// A melee one on the far structure may not attack, but must still fly, or it would never come in reach.
bool SmallEnemyAbstract::allowAction() const {
    return allowBehaviour && !attacking && !takingDamage;
}

bool SmallEnemyAbstract::IsStranded() const {
    return smallEnemyType == SmallEnemyType::MELEE && !closeRange;
}

// Despite its name it starts the attack when all conditions hold, and returns true only then.
bool SmallEnemyAbstract::CheckAction() {
    if (!allowAction() || IsStranded() || !Herd().AllowAttackWindow(smallEnemyType) ||
        Time::Real() - lastTimeAttackPerformed < delayBetweenActionsCurr) {
        return false;
    }
    lastTimeAttackPerformed = Time::Real();
    // Set before Attack(), so that a hit can break the attack from its first moment.
    attackPreparing = attacking = true;
    delayBetweenActionsCurr = Random::Range(DELAY_AFTER_ATTACK.x, DELAY_AFTER_ATTACK.y);
    Attack();
    return true;
}

void SmallEnemyAbstract::ChangeSeat() {
    // CheckAction() is called for its effect too: this is the last chance to attack before
    // leaving. The tween then stays paused until the attack ends.
    if (!allowBehaviour || attacking || CheckAction()) {
        tweenMoveAround.Pause();
        return;
    }
    SmallEnemySeat* const left = seatCurr;
    if (!left) {
        tweenMoveAround.Pause();
        return;
    }
    // Given up before the draw, so it may draw the same seat again and merely hop in place.
    left->SetTaken(false);
    // Shooters keep to the close structure or roam; a melee one keeps changing sides.
    const bool isMelee = smallEnemyType == SmallEnemyType::MELEE;
    // One on the far structure always prefers the close one; a shooter already close tosses a
    // coin. It is just a preference, since a full structure sends it to the other.
    const bool priorCloseRange = isMelee ? !closeRange : !closeRange || Tween::RandomBoolean();
    SmallEnemySeat* next = Herd().GetFreeSeat(priorCloseRange);
    if (!next) {
        next = left;
        next->SetTaken(true);
    }
    // Within one structure the depth hardly differs, so z follows the herd's arc by HOP_DEPTH
    // instead of going straight to the seat.
    const bool hop = &next->Structure() == &left->Structure();
    easingZ = hop ? Herd().easingArc() : Easing();
    seatCurr = next;

    // Starts from the target and not from the body, which lags behind it.
    posFrom = targetTransform->LocalPosition();
    posDiff = SeatPosition() - posFrom;
    if (hop) {
        posDiff.z = HOP_DEPTH;
    }
    rotFrom = SignedAngles(body->LocalAngles());
    // A flight of 2 along x leans the body by -20 degrees around y, scaled by the curve in Tilt().
    rotDiff = TiltFor(posDiff);
    Animate(FlyParameter());
}

void SmallEnemyAbstract::Fly(float progress) {
    const float across = Easing::InOutQuad(progress);
    targetTransform->SetLocalPosition({posFrom.x + posDiff.x * across, posFrom.y + posDiff.y * across,
                                       posFrom.z + posDiff.z * easingZ.Evaluate(progress)});
    Tilt(rotFrom, rotDiff, progress);
}

void SmallEnemyAbstract::Tilt(Vec3 from, Vec3 diff, float progress) {
    body->SetLocalAngles(from + diff * Herd().curveArcSmooth().Evaluate(progress));
}

// Range changes here and not at take-off, so a melee weapon's reach changes in mid-flight. The
// outline is refreshed because targeted() depends on that reach.
void SmallEnemyAbstract::ReachHalfway() {
    closeRange = seatCurr->closeRange;
    SetOutlined(targeted());
}

// It does not resume the flight: that is left to the end of the recoil or to the next periodic
// check.
void SmallEnemyAbstract::BreakAttack(bool anyway) {
    if (anyway || attackPreparing) {
        attackPreparing = attacking = false;
        OnAttackBroken();
    }
}

void SmallEnemyAbstract::OnAttackComplete() {
    attacking = false;
    springToTarget = true;
    // Restarts the pause that CheckAction() drew: with 2 seconds drawn, the next attack comes 2
    // seconds after this one ends at the earliest, however long it took.
    lastTimeAttackPerformed = Time::Real();
    if (allowBehaviour) {
        tweenMoveAround.Resume();
    }
}

void SmallEnemyAbstract::DealDamageToThePlayer() const {
    const float dealt = getDamage();
    FightTarget::inst->DealDamage(dealt, 0.75f * dealt, DamageType::DONT_ANIMATE);
}

void SmallEnemyAbstract::Animate(int parameter) {
    if (parameter >= 0) {
        animator->SetTrigger(parameter);
    }
}

Vec3 SmallEnemyAbstract::ToHerd(Vec3 worldPoint) const {
    return Herd().Owner().ToLocal(worldPoint);
}

Vec3 SmallEnemyAbstract::SeatPosition() const {
    return ToHerd(seatCurr->Owner().Position());
}

void SmallEnemyAbstract::Disable() {
    EnableTriggers(false);
    // Lets both coroutines end at their next check.
    isInUse = false;
    tweenMoveAround.Break();
    SetAllowBehaviour(false);
    springToTarget = false;
    UnHighlight();
    // Only the carrier stops the shared aura, and only once, even if Disable() is called again.
    if (std::exchange(isCoreBoosted, false)) {
        EnemyAuras::inst->StopCoreBoostedPE();
    }
    SetOutlined(false);
    StopMoves();
    // Its pieces keep its colours as they fly.
    tweenWhiteBlink.Break();
    SetEmissionColor(emissionColorStd);
    tweenTakingDamage.Break();
    takingDamage = false;
    Owner().SetActive(false);
}

} // namespace game
