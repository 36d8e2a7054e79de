#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "game/battle/controls/ControlButtonAttack.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyCollider.h"
#include "game/enemy/EnemyController.h"
#include "game/enemy/herd/SmallEnemyAbstract.h"
#include "game/enemy/modules/EnemyModuleTrigger.h"
#include "game/player/PlayerController.h"
#include "game/player/aim/ObservableParent.h"
#include "game/player/shields/Equip_Shield.h"
#include "playtest/Fights.h"
#include "playtest/autoplay/Bot.h"
#include "playtest/autoplay/Skills.h"

namespace tools {
namespace {

using namespace game;

// Seconds before the enemy's blow.
constexpr float DEFEND_LEAD = 0.25f;     // Inside the window of a perfect block.
constexpr float LAST_ATTACK_LEAD = 1.3f; // Later, the wind-up would still be under way.

constexpr float DEGREES_PER_CENTIMETRE = 12;
constexpr float CENTIMETRES_PER_INCH = 2.54f;
constexpr float AIM_TOLERANCE = 0.7f; // Degrees.
constexpr int AIM_CORRECTIONS = 4;
constexpr float SWORD_DEGREES_PER_CENTIMETRE = 30;
constexpr float SWORD_ROLL_STEP = 3; // Degrees: the plane is thin.
constexpr int SWORD_ROLL_STEPS = 30; // To the end of the roll.

bool IsFighting() {
    return CurrentState() == GameStateType::ACTIVE;
}

// The boss gathers its unavoidable shot for a while. No block stops the shot, but enough damage meanwhile
// breaks it off, so this is a time to strike.
bool IsChargingAShot() {
    const Enemy& enemy = *EnemyController::inst->enemyCurr();
    const Animator* animator = enemy.Owner().GetInChildren<Animator>();
    return enemy.enemyType() == EnemyType::BOSS && animator && animator->StateName() == "charge";
}

// The boss's blows are timed by its movements, not by the strike timer, so one may land at any moment of
// its attack: a careful player keeps the guard up through all of it.
bool IsBlowDue(float lead) {
    const Enemy& enemy = *EnemyController::inst->enemyCurr();
    const bool isTimed = enemy.enemyType() != EnemyType::BOSS;
    return enemy.IsAttacking() && (!isTimed || enemy.TimeToStrike() <= lead) && !IsChargingAShot();
}

// The pitch and yaw by which the aim is off that point.
Vec2 AimError(Vec3 point) {
    const Node& aim = ObservableParent::inst->Owner();
    return Vec2(SignedAngles(ToEuler(LookRotation(point - aim.Position())) - aim.Angles()));
}

// Small enemies on the far structure are out of a punch's reach.
bool IsInReach(const EnemyModuleTrigger* trigger) {
    const auto* smallEnemy =
        trigger ? dynamic_cast<const SmallEnemyAbstract*>(trigger->relatedModule()) : nullptr;
    return trigger && (!smallEnemy || smallEnemy->InReach());
}

// Whether a fist or a blade would reach anything: not so when what is left of a herd sits far away.
bool IsAnythingWithinAPunch() {
    std::vector<SmallEnemyAbstract*> alive =
        EnemyController::inst->enemyCurr()->Owner().GetAllInChildren<SmallEnemyAbstract>();
    std::erase_if(alive, [](const SmallEnemyAbstract* one) { return !one->inUse() || one->IsDestroyed(); });
    return alive.empty() || std::ranges::any_of(alive, &SmallEnemyAbstract::IsCloseRange);
}

// The breakable part nearest to the aim, or else the nearest of the rest of the body.
Ref<Collider> ChooseTarget() {
    const auto rank = [](Collider& collider) {
        return std::pair(!IsInReach(collider.Owner().Get<EnemyModuleTrigger>()),
                         glm::length(AimError(collider.WorldBounds().Center())));
    };
    Collider* best = nullptr;
    for (const EnemyCollider* mark : EnemyController::inst->Owner().GetAllInChildren<EnemyCollider>()) {
        Collider* collider = mark->Owner().Get<Collider>();
        if (collider && collider->IsLive() && (!best || rank(*collider) < rank(*best))) {
            best = collider;
        }
    }
    return best;
}

// The drag that would put the aim on the target.
Vec2 DragTowards(Collider& target) {
    const float pixelsPerDegree = Screen::Density() / CENTIMETRES_PER_INCH / DEGREES_PER_CENTIMETRE;
    const Vec2 error = AimError(target.WorldBounds().Center());
    return glm::length(error) > AIM_TOLERANCE ? Vec2(error.y, -error.x) * pixelsPerDegree : Vec2(0);
}

void Aim(Bot& bot) {
    const Ref<Collider> target = ChooseTarget();
    if (!bot.style.steady) {
        bot.Hesitate();
        bot.driver.Drag(bot.CarelessDrag(target ? DragTowards(*target) : Vec2(0)));
        bot.Hesitate();
        return;
    }
    for (int i = 0; i < AIM_CORRECTIONS && target && IsFighting(); ++i) {
        if (const Vec2 drag = DragTowards(*target); drag != Vec2(0)) {
            bot.driver.Drag(drag);
        } else {
            bot.driver.Wait(0.2f);
        }
    }
}

// The hand to strike with, or none. A gun is the only way to what a punch can't reach.
std::optional<bool> ChooseHand() {
    const PlayerController& player = *PlayerController::inst;
    const auto canUse = [&](bool right) {
        const bool isFree = right ? player.handRightAvailable() : player.handLeftAvailable();
        return isFree && (player.HandDisplayType(right) == HandDisplay::GUN || IsAnythingWithinAPunch());
    };
    for (const bool right : {true, false}) {
        if (canUse(right)) {
            return right;
        }
    }
    return std::nullopt;
}

// A sword strikes along a plane through the resting aim, which a sideways drag rolls: it is rolled one way
// and then the other until the plane lies across something that the blow would reach.
void RollSword(Driver& driver) {
    const Enemy& enemy = *EnemyController::inst->enemyCurr();
    const float pixelsPerStep =
        SWORD_ROLL_STEP / SWORD_DEGREES_PER_CENTIMETRE * Screen::Density() / CENTIMETRES_PER_INCH;
    for (const float side : {1.0f, -1.0f}) {
        int steps = 0;
        for (; steps < SWORD_ROLL_STEPS && !enemy.hasHighlightedModules() && IsFighting(); ++steps) {
            driver.Drag(Vec2(side * pixelsPerStep, 0));
        }
        if (enemy.hasHighlightedModules() || !IsFighting()) {
            return;
        }
        driver.Drag(Vec2(-side * pixelsPerStep * steps, 0));
    }
}

bool Attack(Bot& bot) {
    const PlayerController& player = *PlayerController::inst;
    const std::optional<bool> hand = ChooseHand();
    if (!hand) {
        return false;
    }
    bot.Hesitate();
    if (!bot.TryPress(*hand ? "attackRight" : "attackLeft")) {
        return false;
    }
    if (player.HandDisplayType(*hand) == HandDisplay::SWORD) {
        RollSword(bot.driver);
    } else {
        Aim(bot);
    }
    bot.driver.Release();
    return true;
}

// A plain shield takes nothing off the boss's blows but its charged shot, so a careful player dodges the
// rest.
bool GuardStopsTheBlow() {
    const Enemy& enemy = *EnemyController::inst->enemyCurr();
    const Equip_Shield* shield = PlayerController::inst->shieldSelected();
    if (enemy.enemyType() != EnemyType::BOSS || (shield && shield->shieldType == ShieldType::ENERGY)) {
        return true;
    }
    const Animator* animator = enemy.Owner().GetInChildren<Animator>();
    return animator && animator->StateName() == "discharge";
}

bool Defend(Bot& bot) {
    if (GuardStopsTheBlow() && bot.TryPress("block")) {
        bot.driver.Wait(2 * DEFEND_LEAD);
        bot.driver.Release();
        return true;
    }
    return bot.TryTap("dodgeLeft") || bot.TryTap("dodgeRight");
}

} // namespace

bool PlayFight(Bot& bot) {
    if (!IsFighting()) {
        return false;
    }
    const bool isFree = !PlayerController::inst->actionPreparing();
    const bool hasOpening = !IsBlowDue(LAST_ATTACK_LEAD) && !EnemyController::inst->enemyCurr()->IsBlocking();
    const bool hasActed =
        isFree && (IsBlowDue(DEFEND_LEAD) ? bot.style.defends && Defend(bot) : hasOpening && Attack(bot));
    if (!hasActed) {
        bot.driver.Step(2);
    }
    return true;
}

} // namespace tools
