#pragma once

#include <set>

#include "engine/animation/Animator.h"
#include "engine/platform/Preferences.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyController.h"
#include "game/enemy/modules/EnemyModule.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerController.h"
#include "playtest/Fights.h"
#include "support/GameTest.h"

namespace game {

// Fights against one enemy that only acts when it is told to, on a level past the lessons.
class RosterFixture : public GameTest {
protected:
    explicit RosterFixture(desktop::Options options = {}) : GameTest(std::move(options)) {
        Preferences::SetInt("s_id008", 5);
        for (const char* tutorial :
             {"s_id02", "s_id02t", "s_id02iap", "s_id02upgr", "s_id02mrg", "s_id02pvp"}) {
            Preferences::SetInt(tutorial, 2);
        }
    }

    // Returns when the fight is active. At level 1, health and damage are 0.8 of the tables'.
    Enemy& Fight(int id, FightSetup setup = {}) {
        driver.Boot();
        enemy = &tools::StartFight(id, setup);
        enemy->SetAllowBehaviour(false);
        AwaitState(GameStateType::ACTIVE);
        // The boss is let loose by its activation.
        driver.Step();
        enemy->SetAllowBehaviour(false);
        driver.Wait(1.5f);
        return *enemy;
    }

    // What a whole strike of that kind takes from a player who stands still.
    float DamageOf(DamageType kind) {
        PlayerController::inst->CalculateHealthArmorParams();
        enemy->Strike(kind);
        driver.Wait(5.5f);
        return PlayerController::inst->healthMax() - PlayerController::inst->health();
    }

    // What a hit takes from the enemy.
    float LossFrom(float damage, bool projectile, float crit = -1) {
        const float before = enemy->getHealthPercent();
        enemy->DealDamage(damage, projectile, crit);
        return (before - enemy->getHealthPercent()) * enemy->getHealthTotal();
    }

    EnemyModule& Part(std::string_view name) const {
        return enemy->Owner().FindDescendant(name)->Require<EnemyModule>();
    }

    // Without hurting the enemy itself.
    static HitMode Hit(EnemyModule& part, float damage) {
        part.Highlight(1);
        const HitMode mode = part.HitHighlighted(damage);
        part.UnHighlight();
        return mode;
    }

    static void TearOff(EnemyModule& part) { Hit(part, 100); }

    Node& Bone(std::string_view name) const { return *enemy->Owner().FindDescendant(name); }
    // The animator's current state.
    std::string State() const { return std::string(enemy->Owner().GetInChildren<Animator>()->StateName()); }

    // The animator's states of the attacks that it starts by itself in so many turns. Each is broken at once.
    std::set<std::string> AttacksChosen(int turns = 20) {
        std::set<std::string> seen;
        enemy->SetAllowBehaviour(true);
        for (int turn = 0; turn < turns; ++turn) {
            driver.WaitUntil([this] { return enemy->IsAttacking(); }, "an attack");
            driver.Step(2);
            seen.emplace(State());
            enemy->DealDamage(0, false, -1);
        }
        enemy->SetAllowBehaviour(false);
        return seen;
    }

    Ref<Enemy> enemy;
};

} // namespace game
