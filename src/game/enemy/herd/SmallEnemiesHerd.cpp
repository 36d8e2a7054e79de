/*
 * Runs many small enemies as if they were one Enemy. Prepare scales the herd, picks a close and a
 * far structure, draws small enemies from the pools and shares out health and damage. Arrive then
 * sends them in one after another, and OnActivate starts their behaviour. In the fight,
 * AllowAttackWindow and GetFreeSeat answer when an attack may start and where there is room. The
 * list of drawn enemies outlives Disable and is replaced by the next Prepare.
 */
#include "game/enemy/herd/SmallEnemiesHerd.h"

#include "engine/base/FatalError.h"
#include "engine/render/Renderer.h"
#include "game/enemy/herd/SmallEnemiesStructure.h"
#include "game/enemy/herd/SmallEnemyAbstract.h"
#include "game/enemy/herd/SmallEnemySeat.h"

namespace game {
namespace {

constexpr float ARRIVE_TIME_FULL = 2;
constexpr int SEATS_LEFT_FREE = 5;

} // namespace

void SmallEnemiesHerd::Bind(Fields& fields) {
    Enemy::Bind(fields);
    fields.Required("smallEnemyControllers", smallEnemyTemplates);
    fields.Required("structures", structures);
    fields.Optional("damageOverallStd", damageOverallStd);
    fields.Required("windownOpenCurve", windowOpenCurve);
    fields.Required("windownCloseCurve", windowCloseCurve);
    fields.Optional("attackWindowInterval", attackWindowInterval);
    fields.Required("curveArc", curveArc);
    fields.Required("curveArcSmooth", arcSmooth);
    fields.Required("particlesGradient", hitColors);
    // Enlist and ChooseStructures draw an index from these two lists, and AllowAttackWindow
    // divides by the interval, so neither list may be empty nor the interval 0.
    fields.Check(!smallEnemyTemplates.empty(), "a herd needs at least one kind of small enemy");
    fields.Check(!structures.empty(), "a herd needs at least one structure");
    fields.Check(attackWindowInterval > 0, "attackWindowInterval must be above 0");
}

void SmallEnemiesHerd::Init() {
    inst = this;
    Enemy::Init();
    for (const Ref<SmallEnemiesStructure>& structure : structures) {
        structure->Init(true);
    }
    for (const Ref<SmallEnemyAbstract>& prefab : smallEnemyTemplates) {
        smallEnemyControllers.emplace_back(*prefab);
    }
    arc = Easing(curveArc);
    Owner().SetActive(false);
}

// Makes a new node under the herd at each call, and switches it on before Init, whatever the state
// of the template.
SmallEnemyAbstract& SmallEnemiesHerd::GetSmallEnemyInstance(const SmallEnemyAbstract& prefab) {
    Node& copy = prefab.Owner().Clone(&Owner());
    copy.SetActive(true);
    auto& smallEnemy = copy.Require<SmallEnemyAbstract>();
    smallEnemy.Init();
    return smallEnemy;
}

float SmallEnemiesHerd::GetPlayerOneStrikeMultiplierMaxForHardType(MissionHardType missionHardType) const {
    // The number of the enum value is the index, so the entries must follow its order; at() throws
    // for a value past the third.
    constexpr std::array MULTIPLIERS{3.0f, 3.5f, 4.0f};
    return MULTIPLIERS.at(static_cast<size_t>(missionHardType));
}

float SmallEnemiesHerd::GetHalfDamageMaxForHardType(MissionHardType missionHardType) const {
    constexpr std::array SHARES{0.275f, 0.31f, 0.35f};
    return SHARES.at(static_cast<size_t>(missionHardType));
}

void SmallEnemiesHerd::Prepare(const FightSetup& setup) {
    Owner().SetActive(false);
    // Those of a fight that was prepared but never fought go back to their pools.
    for (const Ref<SmallEnemyAbstract>& smallEnemy : enemiesCurr) {
        // After Disable the list still names the same enemies, so those no longer in use are
        // passed over.
        if (smallEnemy->inUse()) {
            smallEnemy->Disable();
        }
    }
    ScaleToLevel(setup);
    // Cleared after ScaleToLevel, so it holds whatever that left there. Stun and KnockOut then do
    // not touch the boss aura.
    bossEnemy = false;
    HideStructures();
    ChooseStructures();
    const int seats = structureClose->SeatsCount() + structureFar->SeatsCount();
    // With 18 seats and a draw of 16, 13 take part. The two structures together need more than
    // five seats, or nobody would.
    const int count = std::min(DrawCount(setup.missionHardType), seats - SEATS_LEFT_FREE);
    if (setup.isWeaken) {
        // own.healthTotal times the new factor is 1.7 to 2 times the old total, and health starts
        // at half of the total further down. This must come before Enlist, which shares out
        // getHealthTotal().
        currLevelHealthMultiplier = getHealthTotal() * Random::Range(1.7f, 2.0f) / own.healthTotal;
    }
    Enlist(count, setup.isCoreBoosted, setup.isWeaken);
    knockedOut = false;
    behave = false;
    health = getHealthTotal() * (setup.isWeaken ? 0.5f : 1);
    Renderer::RequestWarmUp(Owner());
}

// Those of the last preparation, which may not have been fought, as when the player picks another mission.
void SmallEnemiesHerd::HideStructures() {
    if (structureClose) {
        structureClose->Disable();
        structureFar->Disable();
    }
}

void SmallEnemiesHerd::ChooseStructures() {
    const int structuresCount = static_cast<int>(structures.size());
    const int closeIndex = Random::Range(0, structuresCount);
    structureClose = structures[closeIndex];
    structureClose->Prepare(true);
    structureFar = &structureClose->Clone();
    // Three times in four the far place has a layout of its own, where there is another.
    if (Random::Range(0, 4) != 0 && structuresCount > 1) {
        const int farIndex = Random::Range(0, structuresCount);
        // A draw equal to the close one moves on to the next, wrapping round: of three, close 2
        // and far 2 give 0.
        structureFar = structures[farIndex == closeIndex ? (farIndex + 1) % structuresCount : farIndex];
    }
    structureFar->Prepare(false);
}

int SmallEnemiesHerd::DrawCount(MissionHardType missionHardType) const {
    // Both ends included.
    constexpr std::array<std::array<int, 2>, 3> COUNTS{{{10, 12}, {12, 14}, {14, 18}}};
    const auto [least, most] = COUNTS.at(static_cast<size_t>(missionHardType));
    return Random::Range(least, most + 1);
}

void SmallEnemiesHerd::Enlist(int count, bool isCoreBoosted, bool isWeaken) {
    enemiesCurr.clear();
    const float total = getHealthTotal();
    const int coreCarrier = isCoreBoosted ? Random::Range(0, count) : -1;
    float baseDamages = 0;
    for (int i = 0; i < count; ++i) {
        SmallEnemyPool& pool =
            smallEnemyControllers[Random::Range(0, static_cast<int>(smallEnemyControllers.size()))];
        SmallEnemyAbstract& smallEnemy = pool.GetInstance();
        smallEnemy.PrepareForFight(total / static_cast<float>(count), currLevelDamageMultiplier,
                                   i == coreCarrier, isWeaken);
        baseDamages += smallEnemy.BaseDamage();
        enemiesCurr.emplace_back(&smallEnemy);
    }
    // A round of attacks by the whole herd deals the same, whatever its size and make-up.
    for (const Ref<SmallEnemyAbstract>& smallEnemy : enemiesCurr) {
        // Needs the finished sum, hence the second loop. With damageOverallStd 1.2, a level
        // multiplier of 2 and base damages adding up to 4, each gets 0.6, and 4 * 0.6 is again 1.2
        // * 2.
        smallEnemy->SetDamageMultiplier(damageOverallStd * currLevelDamageMultiplier / baseDamages);
    }
}

void SmallEnemiesHerd::Arrive() {
    Owner().SetActive(true);
    const float count = static_cast<float>(enemiesCurr.size());
    for (size_t i = 0; i < enemiesCurr.size(); ++i) {
        // Ten enemies get delays of 0, 0.2 and so on up to 1.8 seconds.
        StartRoutine(enemiesCurr[i]->ArriveCoroutine(ARRIVE_TIME_FULL / count * static_cast<float>(i)));
    }
}

void SmallEnemiesHerd::OnActivate() {
    ShowHealthBar();
    // Only the first call after Prepare or Disable starts the routines; later ones just show the
    // bar.
    if (!std::exchange(behave, true)) {
        for (const Ref<SmallEnemyAbstract>& smallEnemy : enemiesCurr) {
            StartRoutine(smallEnemy->StartDelayBeforeBehaveCoroutine());
        }
    }
}

void SmallEnemiesHerd::SetAllowBehaviour(bool allowed) {
    allowBehaviour = allowed;
    if (allowed) {
        // AllowAttackWindow counts from here, so allowing again starts the windows afresh.
        allowBehaviourStartTime = Time::Real();
    }
    for (const Ref<SmallEnemyAbstract>& smallEnemy : enemiesCurr) {
        smallEnemy->SetAllowBehaviour(allowed);
    }
}

// Even intervals follow the opening curve and odd ones the closing curve, whose value is the
// chance of a yes. With an interval of 4, a BLASTER at 5 seconds is at 0.25 of a closing one. The
// other types run 2 seconds behind: they are then at 0.75 of an opening one, and got a flat no
// during the first 2.
bool SmallEnemiesHerd::AllowAttackWindow(SmallEnemyType enemyType) const {
    float t = Time::Real() - allowBehaviourStartTime;
    if (enemyType != SmallEnemyType::BLASTER) {
        t -= attackWindowInterval / 2;
        if (t < 0) {
            return false;
        }
    }
    const bool opens = FloorToInt(t / attackWindowInterval) % 2 == 0;
    const float phase = std::fmod(t, attackWindowInterval) / attackWindowInterval;
    return Random::Value() <= (opens ? windowOpenCurve : windowCloseCurve).Evaluate(phase);
}

SmallEnemySeat* SmallEnemiesHerd::GetFreeSeat(bool priorCloseRange) {
    SmallEnemiesStructure* preferred = priorCloseRange ? structureClose : structureFar;
    SmallEnemiesStructure* other = priorCloseRange ? structureFar : structureClose;
    // The other place is not tested for room; Prepare leaves at least five seats over, counted
    // across both.
    return (preferred->hasFreeSeats() ? preferred : other)->GetFreeSeat();
}

void SmallEnemiesHerd::Tease() {
    for (const Ref<SmallEnemyAbstract>& smallEnemy : enemiesCurr) {
        smallEnemy->Tease();
    }
}

void SmallEnemiesHerd::OnPlayerDefeated() {
    for (const Ref<SmallEnemyAbstract>& smallEnemy : enemiesCurr) {
        smallEnemy->SetAllowBehaviour(false);
    }
}

void SmallEnemiesHerd::Disable() {
    Owner().SetActive(false);
    SetAllowBehaviour(false);
    behave = false;
    HideStructures();
    for (const Ref<SmallEnemyAbstract>& smallEnemy : enemiesCurr) {
        smallEnemy->Disable();
    }
}

} // namespace game
