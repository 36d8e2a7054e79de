#include "RosterFixture.h"
#include "engine/animation/Animator.h"
#include "game/roster/common/RosterEnemy.h"

namespace game {
namespace {

// Every ordinary enemy, in its normal or its altered version, through a whole fight and then another.
class RosterTest : public RosterFixture, public testing::WithParamInterface<bool> {
protected:
    std::vector<EnemyModule*> PartsWorn() const {
        std::vector<EnemyModule*> worn;
        for (const Ref<EnemyModule>& part : enemy->BodyParts()) {
            if (part->Owner().IsActive() && part->Owner().IsInside(enemy->Owner()) && !part->IsTossed()) {
                worn.push_back(part);
            }
        }
        return worn;
    }

    void ExpectUpright() const {
        EXPECT_GT(enemy->Owner().Up().y, 0.99f);
        EXPECT_LT(glm::distance(enemy->Owner().Position(), Vec3(0, 0, 8)), 3);
        EXPECT_EQ(enemy->getHealthPercent(), 1);
    }

    void SufferEveryAttack() {
        for (const DamageType kind : {DamageType::SIMPLE, DamageType::HARD}) {
            EXPECT_GT(DamageOf(kind), 0) << EnumName(kind);
        }
        if (static_cast<RosterEnemy&>(*enemy).allowWeapon()) {
            EXPECT_GT(DamageOf(DamageType::PROJECTILE), 0);
        }
        EXPECT_EQ(State(), "idle");
    }

    void Stun() {
        EnemyController::inst->Stun();
        driver.Wait(1);
        EXPECT_NE(State(), "idle");
        EnemyController::inst->DealDamage(0.05f, false, -1);
        EXPECT_NEAR(enemy->getHealthTotal() * (1 - enemy->getHealthPercent()), 0.1f, 1e-4)
            << "twice the damage";
        driver.Wait(5);
        EXPECT_FALSE(enemy->IsStunned());
        EXPECT_EQ(State(), "idle");
    }

    void TakeApart() {
        for (EnemyModule* part : PartsWorn()) {
            TearOff(*part);
            EXPECT_TRUE(part->IsTossed()) << part->Describe();
            driver.Wait(0.2f);
        }
        // What is left of it must still come to blows, and get over them.
        enemy->SetAllowBehaviour(true);
        PlayerController::inst->CalculateHealthArmorParams();
        driver.WaitUntil([] { return PlayerController::inst->getHealthPercent() < 1; }, "an attack");
        enemy->SetAllowBehaviour(false);
        driver.WaitUntil([this] { return !enemy->IsAttacking(); }, "the end of the attack");
    }

    void KnockOutAndLeave() {
        EnemyController::inst->DealDamage(100, false, -1);
        EXPECT_EQ(GameManager::inst->GetGameState(), GameStateType::LEVEL_COMPLETE);
        driver.Wait(2);
        EXPECT_NE(State(), "idle");
        Play("until 放弃\n wait 0.5\n tap 放弃");
        AwaitState(GameStateType::PREPARE);
        driver.Wait(1.5f);
    }
};

TEST_P(RosterTest, EveryEnemyFightsTwiceInARow) {
    driver.Boot();
    for (const Ref<Enemy>& listed : EnemyController::Enemies(EnemyController::inst->enemies)) {
        if (listed->enemyType() != EnemyType::DEFAULT) {
            continue;
        }
        std::vector<EnemyModule*> partsAtFirst;
        for (const int round : {1, 2}) {
            SCOPED_TRACE(fmt::format("{}, fight {}", listed->Describe(), round));
            Fight(listed->id(), {.altered = GetParam()});
            ExpectUpright();
            partsAtFirst = round == 1 ? PartsWorn() : partsAtFirst;
            EXPECT_THAT(PartsWorn(),
                        testing::AllOf(testing::Not(testing::IsEmpty()), testing::Eq(partsAtFirst)));

            SufferEveryAttack();
            Stun();
            TakeApart();
            KnockOutAndLeave();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, RosterTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "altered" : "normal"; });

} // namespace
} // namespace game
