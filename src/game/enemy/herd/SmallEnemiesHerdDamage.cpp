// What is done to a SmallEnemiesHerd: the hits that its small enemies share.

#include "game/battle/hud/HealthBar.h"
#include "game/battle/hud/Scope.h"
#include "game/enemy/EnemyController.h"
#include "game/enemy/herd/SmallEnemiesHerd.h"
#include "game/enemy/herd/SmallEnemyAbstract.h"

namespace game {

void SmallEnemiesHerd::DealDamage(float damage, bool projectile, float crit) {
    if (!AcceptsHits()) {
        return;
    }
    const Hit hit = CorrectDamage(damage, projectile, crit);
    // TakeHit() lowers `left` by what each small enemy absorbs, so the order of enemiesCurr
    // decides who takes from the hit first.
    float left = hit.damage;
    // Summed afresh from every member, so the loop must not stop once `left` is used up, or the
    // health of the rest would drop out of the total.
    health = 0;
    for (const Ref<SmallEnemyAbstract>& smallEnemy : enemiesCurr) {
        smallEnemy->TakeHit(left);
        health += smallEnemy->Health();
    }
    // Only absorbed damage is shown as points: a hit of 0.5 that leaves 0.2 counts as 0.3.
    HealthBar::inst->SetVal(getHealthPercent(), true, (hit.damage - left) * HealthBar::POINTS, hit.kind);
    if (health <= 0) {
        KnockOut();
    }
}

void SmallEnemiesHerd::KnockOut() {
    knockedOut = true;
    EnemyController::inst->OnEnemyDefeated();
    Scope::inst->ShowHitCross(HitCrossMode::KNOCK_OUT);
}

bool SmallEnemiesHerd::hasHighlightedModules() const {
    return std::ranges::any_of(
        enemiesCurr, [](const Ref<SmallEnemyAbstract>& smallEnemy) { return smallEnemy->targeted(); });
}

// A null `aimedModule` matches none of them, so all lose their highlight.
void SmallEnemiesHerd::UnHighlight(EnemyModule* aimedModule) {
    for (const Ref<SmallEnemyAbstract>& smallEnemy : enemiesCurr) {
        if (smallEnemy != aimedModule) {
            smallEnemy->UnHighlight();
        }
    }
}

} // namespace game
