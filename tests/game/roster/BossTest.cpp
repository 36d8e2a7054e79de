#include <functional>
#include <limits>

#include "RosterFixture.h"
#include "engine/effects/ParticleSystem.h"
#include "game/player/shields/Equip_Shield.h"
#include "game/roster/boss/BossAnimationController.h"
#include "game/roster/boss/EnemyBoss.h"
#include "playtest/autoplay/Bot.h"

namespace game {
namespace {

using enum EnemyBossAttackType;

constexpr int BOSS = 100;
constexpr float FIRST_LEVEL = 0.8f;
constexpr float BREATH = 1.5f; // As the boss's content sets its totals.
constexpr float BARRAGE = 1.5f;

class BossTest : public RosterFixture {
protected:
    void Fight() { RosterFixture::Fight(BOSS); }

    EnemyBoss& Boss() const { return static_cast<EnemyBoss&>(*enemy); }

    // What a hit takes from the boss while that part is aimed at, or none when `part` is empty.
    float LossThrough(std::string_view part, float aimedShare, float damage) {
        EnemyModule* aimed = part.empty() ? nullptr : &Part(part);
        if (aimed) {
            aimed->Highlight(aimedShare);
        }
        const float loss = LossFrom(damage, false);
        if (aimed) {
            aimed->UnHighlight();
        }
        return loss;
    }

    // Starts that attack and sees it to its end. Returns what it took from a player who stood still.
    float Suffer(EnemyBossAttackType attack) {
        const float taken = TakenDuring([this, attack] {
            Boss().StartAttack(attack);
            driver.WaitUntil([this] { return !enemy->IsAttacking(); }, "the end of the attack", 6);
            driver.Wait(1.5f);
        });
        EXPECT_EQ(State(), "idle");
        return taken;
    }

    // What the player loses while `play` runs. Some attacks would fell a robot of the first level, so its
    // health is made whole again whenever half of it is gone.
    float TakenDuring(const std::function<void()>& play) {
        PlayerController& player = *PlayerController::inst;
        player.CalculateHealthArmorParams();
        float taken = 0;
        driver.ObserveFrames([&player, &taken, seen = player.health()](auto) mutable {
            taken += seen - player.health();
            if (player.health() < player.healthMax() / 2) {
                player.Revive();
            }
            seen = player.health();
        });
        play();
        driver.ObserveFrames(nullptr);
        return taken;
    }
};

struct Blow {
    EnemyBossAttackType attack;
    float damage; // At the first level.
};

class BossBlowTest : public BossTest, public testing::WithParamInterface<Blow> {};

// Each attack is dealt by the events of its clip, and ends by itself. The tail and the breath are the same at
// every level; the combo and the counter hit with the bursts of the continuing attack.
TEST_P(BossBlowTest, EachAttackLandsWhatItShouldAndEnds) {
    const auto [attack, damage] = GetParam();
    Fight();
    EXPECT_NEAR(Suffer(attack), damage, 1e-3);
    EXPECT_FALSE(Boss().IsAttacking());
}

constexpr float BURST = BARRAGE / 7 * FIRST_LEVEL;

INSTANTIATE_TEST_SUITE_P(Boss, BossBlowTest,
                         testing::Values(Blow{CONTINUING, 7 * BURST},
                                         Blow{CHARGED_UNAVOIDABLE, 0.45f * FIRST_LEVEL},
                                         Blow{TAIL_BLOW, 0.4f}, Blow{FIRE_BREATH, BREATH},
                                         Blow{COMBO, 5 * BURST}, Blow{COUNTER, 3 * BURST}),
                         [](const auto& info) { return std::string(EnumName(info.param.attack)); });

struct Aim {
    const char* part; // Empty for a miss.
    float aimedShare;
    float passed; // Of the hit.
};

class BossAimTest : public BossTest, public testing::WithParamInterface<Aim> {};

// Only the weak point lets a hit through in full; armour and hull take 15 %, and so does a weak point barely
// touched by a splash.
TEST_P(BossAimTest, ThePartHitDecidesTheShareThatHurts) {
    const auto [part, aimedShare, passed] = GetParam();
    Fight();
    EXPECT_NEAR(LossThrough(part, aimedShare, 0.1f), 0.1f * passed, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Boss, BossAimTest,
                         testing::Values(Aim{"weakPoint", 1, 1}, Aim{"weakPoint", 0.5f, 0.25f},
                                         Aim{"weakPoint", 0.3f, 0.15f}, Aim{"gate", 1, 0.15f},
                                         Aim{"hull", 1, 0.15f}, Aim{"", 1, 0}),
                         [](const auto& info) {
                             return fmt::format("{}{}", *info.param.part ? info.param.part : "nothing",
                                                static_cast<int>(info.param.aimedShare * 100));
                         });

TEST_F(BossTest, AGuardHalvesAndAStunQuadruplesWhatGetsThrough) {
    Fight();
    enemy->StartBlocking();
    EXPECT_NEAR(LossThrough("weakPoint", 1, 0.1f), 0.05f, 1e-5);
    driver.Wait(0.15f);
    EXPECT_LT(enemy->Owner().LocalPosition().z, -0.3f) << "pushed back";
    driver.Wait(1);
    EXPECT_NEAR(glm::length(enemy->Owner().LocalPosition()), 0, 1e-4) << "and back at rest";
    enemy->EndBlocking();

    enemy->Stun();
    EXPECT_NEAR(LossThrough("weakPoint", 1, 0.05f), 0.2f, 1e-5);
    driver.WaitUntil([this] { return !enemy->IsStunned(); }, "the end of the stun", 6);
}

// A taunt that comes in the middle of an attack (as at a revive) waits for its end.
TEST_F(BossTest, ATauntWaitsForTheAttackToEnd) {
    Fight();
    const float taken = TakenDuring([this] {
        Boss().StartAttack(FIRE_BREATH);
        driver.Wait(0.5f);
        enemy->Tease();
        driver.Step(3);
        EXPECT_EQ(State(), "fireBreath");
        driver.WaitUntil([this] { return State() == "tease"; }, "the taunt", 6);
    });
    EXPECT_NEAR(taken, BREATH, 1e-3);
    enemy->SetAllowBehaviour(true);
    driver.WaitUntil([this] { return enemy->IsAttacking(); }, "an attack after the taunt", 8);
}

// At rest its animator holds still whatever the boss asks of it, until the boss appears again.
TEST_F(BossTest, ItsAnimatorRestsUntilItAppears) {
    Fight();
    auto& animation = *enemy->Owner().GetInChildren<BossAnimationController>();
    animation.Deact();
    const std::string resting = State();
    Boss().StartAttack(COMBO);
    driver.Wait(1);
    EXPECT_EQ(State(), resting);
    animation.Arrive();
    driver.Wait(1);
    EXPECT_NE(State(), resting);
}

TEST_F(BossTest, ItSeesThePlayerWindUpAndStrike) {
    Fight();
    EXPECT_FALSE(EnemyBoss::IsPlayerAttacking());
    PlayerController::inst->PrepareAttackHandR();
    driver.Step();
    EXPECT_TRUE(EnemyBoss::IsPlayerAttacking());
    PlayerController::inst->RequestReleaseAction();
    driver.Wait(0.5f);
    EXPECT_TRUE(EnemyBoss::IsPlayerAttacking());
    driver.Wait(2);
    EXPECT_FALSE(EnemyBoss::IsPlayerAttacking());
}

// Only its clips strike, so the controller's direct strike has nothing to start.
TEST_F(BossTest, TheControllersStrikeDoesNothing) {
    Fight();
    EXPECT_EQ(DamageOf(DamageType::SIMPLE), 0);
    EXPECT_EQ(State(), "idle");
}

// A splash that lands after the player has fallen must not win the fight.
TEST_F(BossTest, HitsAfterThePlayersDefeatDoNothing) {
    Fight();
    PlayerController::inst->DealDamage(100, 100, DamageType::SIMPLE);
    AwaitState(GameStateType::LEVEL_LOST);
    EXPECT_EQ(LossThrough("weakPoint", 1, 100), 0);
    EXPECT_FALSE(enemy->IsKnockedOut());
    EXPECT_EQ(GameManager::inst->GetGameState(), GameStateType::LEVEL_LOST);
}

// Enough damage during the charge calls the shot off, and the next attack must not inherit the broken charge.
TEST_F(BossTest, ABrokenChargeIsOverForGood) {
    Fight();
    const float taken = TakenDuring([this] {
        Boss().StartAttack(CHARGED_UNAVOIDABLE);
        driver.Wait(1);
        const float blow = 0.25f * enemy->getHealthTotal();
        LossThrough("weakPoint", 1, blow);
        EXPECT_FALSE(enemy->IsAttacking());

        driver.Wait(0.5f);
        Boss().StartAttack(CONTINUING);
        driver.Wait(0.5f);
        LossThrough("gate", 1, 0.01f);
        EXPECT_TRUE(enemy->IsAttacking()) << "an ordinary hit does not stop its fire";
        driver.WaitUntil([this] { return !enemy->IsAttacking(); }, "the end of the attack", 6);
        driver.Wait(2);
    });
    EXPECT_NEAR(taken, 7 * BURST, 1e-3) << "no shot of the broken charge";
}

// A hit that breaks the charge also cuts a stun short, and must not leave the boss stunned for good.
TEST_F(BossTest, ABrokenChargeDoesNotLeaveItStunned) {
    Fight();
    Boss().StartAttack(CHARGED_UNAVOIDABLE);
    driver.Wait(1);
    enemy->Stun();
    driver.Wait(0.5f);
    LossThrough("weakPoint", 1, 0.06f * enemy->getHealthTotal()); // Four times that, while stunned.
    EXPECT_FALSE(enemy->IsKnockedOut());
    driver.WaitUntil([this] { return !enemy->IsStunned(); }, "the end of the stun", 6);
}

// A shot already on its way still lands when the boss is cut short.
TEST_F(BossTest, ABulletInFlightOutlivesABreak) {
    Fight();
    PlayerController::inst->CalculateHealthArmorParams();
    Boss().StartAttack(CHARGED_UNAVOIDABLE);
    driver.WaitUntil([this] { return State() == "discharge"; }, "the shot", 5);
    driver.Step(6);
    enemy->Stun();
    driver.Wait(1);
    EXPECT_NEAR(PlayerController::inst->healthMax() - PlayerController::inst->health(), 0.45f * FIRST_LEVEL,
                1e-3);
}

// No block stops the charged shot, and enough damage while it gathers breaks it off: the bot strikes then.
TEST_F(BossTest, TheBotStrikesWhileTheBossGathersItsShot) {
    Fight();
    PlayerController::inst->CalculateHealthArmorParams();
    Boss().StartAttack(CHARGED_UNAVOIDABLE);
    driver.Step();
    tools::Bot(driver).PlayUntil([this] { return State() != "charge" || enemy->getHealthPercent() < 1; });
    EXPECT_EQ(State(), "charge");
    EXPECT_LT(enemy->getHealthPercent(), 1);
}

// The tail is swung by a timer of the boss's own, which the strike timer doesn't show.
TEST_F(BossTest, TheCarefulBotGuardsThroughTheTailBlow) {
    Fight();
    PlayerController::inst->CalculateHealthArmorParams();
    Boss().StartAttack(TAIL_BLOW);
    driver.Step();
    bool guarded = false;
    driver.ObserveFrames([&guarded](auto) {
        guarded = guarded || PlayerController::inst->blocking() || PlayerController::inst->dodge();
    });
    tools::Bot(driver).PlayUntil([this] { return !enemy->IsAttacking(); });
    driver.ObserveFrames(nullptr);
    EXPECT_TRUE(guarded);
}

struct Guard {
    const char* name;
    int rarity;
    int levels; // Of its defense and of its energy.
    bool defends;
    float least, most; // Of the barrage's whole, taken.
};

class BossGuardTest : public BossTest, public testing::WithParamInterface<Guard> {};

// The barrage is many small hits, and an energy guard takes its whole defense off each: one kept up stops it
// all, while a found shield of a rarer kind runs dry and lets most of it through, as does standing in it.
TEST_P(BossGuardTest, OnlyAShieldKeptUpStopsTheBarrage) {
    constexpr int SHIELD = 9;
    const auto [name, rarity, levels, defends, least, most] = GetParam();
    Preferences::SetInt(fmt::format("s_id085_{}", SHIELD), 1);
    Preferences::SetInt(fmt::format("s_id016_{}", SHIELD), std::numeric_limits<int>::max());
    Preferences::SetInt("s_id015_2", SHIELD);
    Preferences::SetInt("s_id0155_2", 0);
    Preferences::SetInt(fmt::format("44lt0e_{}", SHIELD), rarity);
    for (const int spec : {0, 1}) {
        Preferences::SetInt(fmt::format("44p5fa_{}_{}", SHIELD, spec), levels);
    }
    Fight();
    const float taken = TakenDuring([this, defends] {
        Boss().StartAttack(CONTINUING);
        driver.Step();
        tools::Bot(driver, {.defends = defends}).PlayUntil([this] { return !enemy->IsAttacking(); });
    });
    EXPECT_GE(taken, least * 7 * BURST) << taken;
    EXPECT_LE(taken, most * 7 * BURST) << taken;
}

INSTANTIATE_TEST_SUITE_P(Boss, BossGuardTest,
                         testing::Values(Guard{"keptUp", 1, 6, true, 0, 0.02f},
                                         Guard{"asFound", 1, 0, true, 0.2f, 0.6f},
                                         Guard{"keptUpButNotGuarding", 1, 6, false, 0.99f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain shield takes nothing off the breath, so the careful bot dodges it rather than stand in it guarding.
TEST_F(BossTest, BehindAPlainShieldTheBotDodgesTheBreath) {
    constexpr int PLAIN_SHIELD = 12;
    Preferences::SetInt(fmt::format("s_id085_{}", PLAIN_SHIELD), 1);
    Preferences::SetInt("s_id015_2", PLAIN_SHIELD);
    Preferences::SetInt("s_id0155_2", 0);
    Fight();
    ASSERT_EQ(PlayerController::inst->shieldSelected()->shieldType, ShieldType::DEFAULT);
    const float taken = TakenDuring([this] {
        Boss().StartAttack(FIRE_BREATH);
        driver.Step();
        tools::Bot(driver).PlayUntil([this] { return !enemy->IsAttacking(); });
    });
    EXPECT_LE(taken, 0.9f * BREATH * FIRST_LEVEL) << taken;
}

TEST_F(BossTest, TheKnockOutShattersTheWeakPointAndPutsOutTheBreath) {
    Fight();
    Boss().StartAttack(FIRE_BREATH);
    const auto& breath = Bone("breath").Require<ParticleSystem>();
    driver.WaitUntil([&breath] { return breath.IsPlaying(); }, "the breath", 3);

    EnemyController::inst->DealDamage(100, false, -1);
    EXPECT_FALSE(enemy->IsKnockedOut()) << "a hit on no part does nothing";
    LossThrough("hull", 1, 100);
    EXPECT_TRUE(enemy->IsKnockedOut());
    EXPECT_EQ(GameManager::inst->GetGameState(), GameStateType::LEVEL_COMPLETE);
    driver.Step(2);
    EXPECT_FALSE(breath.IsPlaying());
    EXPECT_TRUE(Part("weakPoint").IsTossed());
    EXPECT_FALSE(Part("weakPoint").Owner().IsActive());
}

// It teases at its arrival, then keeps coming with every kind of attack, and the next fight starts the same.
TEST_F(BossTest, ItTeasesThenKeepsAttackingFightAfterFight) {
    for (const int round : {1, 2}) {
        SCOPED_TRACE(fmt::format("fight {}", round));
        driver.Boot();
        enemy = &tools::StartFight(BOSS, {});
        driver.WaitUntil([this] { return State() == "roar"; }, "the tease");
        EXPECT_FALSE(enemy->IsAttacking());
        EXPECT_GT(enemy->Owner().Up().y, 0.99f);
        EXPECT_NEAR(glm::length(enemy->Owner().LocalPosition()), 0, 1e-4);
        EXPECT_EQ(enemy->getHealthPercent(), 1);
        for (const Ref<EnemyModule>& part : enemy->BodyParts()) {
            EXPECT_FALSE(part->IsTossed()) << part->Describe();
        }

        std::set<std::string> attacks;
        TakenDuring([this, &attacks] {
            for (int attack = 0; attack < 8; ++attack) {
                driver.WaitUntil([this] { return enemy->IsAttacking(); }, "an attack", 12);
                driver.Step(3);
                attacks.insert(State());
                driver.WaitUntil([this] { return !enemy->IsAttacking(); }, "the end of the attack", 6);
            }
        });
        EXPECT_GE(attacks.size(), 3);

        EnemyController::inst->Stun();
        driver.Step(3);
        EXPECT_EQ(State(), "stunned");
        driver.WaitUntil([this] { return !enemy->IsStunned(); }, "the end of the stun", 6);

        enemy->SetAllowBehaviour(false);
        LossThrough("weakPoint", 1, 100);
        EXPECT_EQ(GameManager::inst->GetGameState(), GameStateType::LEVEL_COMPLETE);
        driver.Wait(2);
        EXPECT_EQ(State(), "knockout");
        Play("until 放弃\n wait 0.5\n tap 放弃");
        AwaitState(GameStateType::PREPARE);
    }
}

} // namespace
} // namespace game
