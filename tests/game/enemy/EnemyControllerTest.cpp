/*
 * Calls the enemy controller before a fight has been chosen: each command must pass without effect
 * or crash, and each query must give a neutral answer.
 */
#include "../roster/RosterFixture.h"

namespace game {
namespace {

using EnemyControllerTest = RosterFixture;

// Past the lessons nothing is prepared until a fight is chosen, and the game asks in the meantime.
TEST_F(EnemyControllerTest, WithoutAnEnemyCallsDoNothingAndQueriesAreNeutral) {
    driver.Boot();
    EnemyController& controller = *EnemyController::inst;
    // The rest means something only while no enemy is set, so the test stops here otherwise.
    ASSERT_EQ(controller.enemyCurr(), nullptr);

    controller.Appear();
    controller.OnActivate();
    controller.SetBehaviourAllowed(false);
    controller.Tease();
    controller.Strike(DamageType::HARD);
    controller.StartBlocking();
    controller.EndBlocking();
    controller.DealDamage(1, false, -1);
    controller.Stun();
    controller.UnhighlightModules(nullptr);
    controller.OnPlayerDefeated();
    controller.OnLevelLost();
    controller.Disable();

    EXPECT_EQ(controller.enemyCurrTransform(), nullptr);
    EXPECT_EQ(controller.currEnemyType(), EnemyType::DEFAULT);
    EXPECT_EQ(controller.getHealthTotal(), 0);
    // With a total of 0 a plain division would give NaN, which equals nothing, so this needs an
    // answer of its own.
    EXPECT_EQ(controller.getHealthPercent(), 0);
    EXPECT_EQ(controller.GetAverageDamageCurr(), 0);
    EXPECT_FALSE(controller.hasBodyParts() || controller.hasHighlightedModules() ||
                 controller.IsNeedToPlayGong());
}

} // namespace
} // namespace game
