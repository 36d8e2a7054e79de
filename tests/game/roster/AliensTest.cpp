#include <set>

#include <fmt/ranges.h>

#include "RosterFixture.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "game/player/aim/ObservableParent.h"

namespace game {
namespace {

constexpr int ALIEN = 10;
constexpr int WRECK = 11;
constexpr float FIRST_LEVEL = 0.8f;
constexpr float FRAME = 1 / 60.0f;

class AliensTest : public RosterFixture {
protected:
    // Forces the kind of strike until the one of that name comes up, and returns when it has begun.
    void StrikeWith(DamageType kind, std::string_view state) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            PlayerController::inst->CalculateHealthArmorParams();
            enemy->Strike(kind);
            driver.Step(2);
            if (State() == state) {
                return;
            }
            driver.Wait(5.5f);
        }
        FAIL() << "no " << state;
    }

    float PlayerLoss() const {
        return PlayerController::inst->healthMax() - PlayerController::inst->health();
    }

    // Fells it, leaves the fight, and returns the volume of that sound as it fell.
    float FellAndHear(const std::string& sound, bool projectile) {
        Play("calls");
        enemy->DealDamage(100, projectile, -1);
        float volume = 0;
        for (const std::string& call : driver.TakeCalls()) {
            std::sscanf(call.c_str(), ("sound " + sound + " volume %f").c_str(), &volume);
        }
        Play("until 放弃\n wait 0.5\n tap 放弃");
        AwaitState(GameStateType::PREPARE);
        driver.Wait(1.5f);
        return volume;
    }
};

// What each stone does in a volley: when it comes nearest the player, and how near.
struct Flight {
    float when = 0;
    float nearest = 1e9f;
};

class BlinkingAlienTest : public AliensTest {
protected:
    std::vector<Flight> Volley() {
        StrikeWith(DamageType::PROJECTILE, "volley");
        std::vector<Flight> flights(6);
        for (float time = 0; time < 5; time += FRAME) {
            for (int i = 0; i < 6; ++i) {
                const float distance = glm::distance(Stone(i).Position(), Vec3(0, 3.5f, 0));
                if (distance < flights[i].nearest) {
                    flights[i] = {time, distance};
                }
            }
            driver.Step();
        }
        return flights;
    }

    Node& Stone(int i) const { return Bone(fmt::format("stone{}", i)); }
};

TEST_F(BlinkingAlienTest, ItsStonesFlyAtThePlayerOneByOneAndThoseShotDownStayAway) {
    Fight(ALIEN);
    std::vector<Vec3> inRing;
    inRing.reserve(6);
    for (int i = 0; i < 6; ++i) {
        inRing.push_back(Stone(i).LocalPosition());
    }

    std::vector<Flight> flights = Volley();
    EXPECT_NEAR(PlayerLoss(), (0.125f + 6 * 0.08f) * FIRST_LEVEL, 1e-4);
    for (int i = 0; i < 6; ++i) {
        EXPECT_LT(flights[i].nearest, 3) << "stone " << i;
        EXPECT_LT(glm::distance(Stone(i).LocalPosition(), inRing[i]), 0.6f) << "stone " << i << " is back";
    }
    for (int i = 1; i < 6; ++i) {
        EXPECT_NEAR(flights[i].when - flights[i - 1].when, 0.1f, 1.5f * FRAME);
    }

    TearOff(Part("rock1"));
    TearOff(Part("rock4"));
    driver.Wait(1);
    flights = Volley();
    EXPECT_NEAR(PlayerLoss(), (0.125f + 4 * 0.08f) * FIRST_LEVEL, 1e-4);
    for (const int lost : {1, 4}) {
        EXPECT_GT(flights[lost].nearest, 5) << "stone " << lost;
    }
}

// The alien is drawn smaller and further back than its node; its rings, which wait for it apart from its
// body, must circle that body where it is drawn and at its size.
TEST_F(BlinkingAlienTest, ItsRingsGoRoundItsBodyWhereItIsDrawn) {
    Fight(ALIEN);
    const Node& drawn = Bone("shaker");
    ASSERT_GT(glm::distance(drawn.Position(), enemy->Owner().Position()), 0.5f);
    for (const char* ring : {"stonesUp", "stonesDown"}) {
        EXPECT_LT(glm::distance(Bone(ring).Position(), drawn.Position()), 1e-3f) << ring;
        EXPECT_NEAR(Bone(ring).WorldScale().x, drawn.WorldScale().x, 1e-3f) << ring;
    }
}

TEST_F(BlinkingAlienTest, EachStoneLostWeakensTheSpin) {
    Fight(ALIEN);
    int stonesLost = 0;
    for (const int lost : {0, 3, 6}) {
        for (; stonesLost < lost; ++stonesLost) {
            TearOff(Part(fmt::format("rock{}", stonesLost)));
        }
        StrikeWith(DamageType::HARD, "spin");
        driver.Wait(5.5f);
        const float perHit = 0.05f / 3 + 0.05f * 0.6667f * static_cast<float>(6 - lost) / 6;
        EXPECT_NEAR(PlayerLoss(), 10 * perHit * FIRST_LEVEL, 1e-4) << lost << " stones lost";
    }
}

// It slips to the side away from where the player aims, and the hits that follow land in full.
TEST_F(BlinkingAlienTest, ItDodgesAwayFromTheAimWithoutAvoidingAnything) {
    Fight(ALIEN);
    const auto dodgeWhileAiming = [this](float yaw) {
        ObservableParent::inst->Owner().SetLocalAngles({0, yaw, 0});
        EXPECT_TRUE(enemy->StartBlocking());
        EXPECT_FALSE(enemy->IsBlocking());
        driver.Wait(0.4f);
        EXPECT_NEAR(LossFrom(0.1f, false), 0.1f, 1e-5);
        const float side = enemy->Owner().Position().x;
        driver.Wait(3);
        return side;
    };
    EXPECT_GT(dodgeWhileAiming(340), 1) << "aiming left, it goes right";
    EXPECT_LT(dodgeWhileAiming(20), -1);
}

// Nor does either take up a strike of a kind that it has none of.
TEST_F(AliensTest, AForcedStrikeOfAKindItLacksDoesNothing) {
    for (const int id : {ALIEN, WRECK}) {
        Fight(id).Strike(DamageType::ENEMY_PLAYER);
        driver.Step(2);
        EXPECT_FALSE(enemy->IsAttacking()) << id;
        EXPECT_EQ(State(), "idle") << id;
        FellAndHear("", false);
    }
}

TEST_F(BlinkingAlienTest, AShotFellsItWithALouderCry) {
    Fight(ALIEN);
    const float struck = FellAndHear("alien_down", false);
    Fight(ALIEN);
    const float shot = FellAndHear("alien_down", true);
    EXPECT_GT(struck, 0);
    EXPECT_NEAR(shot / struck, 2 / 1.6f, 0.01); // As printed, to three digits.
}

class AlienWreckTest : public AliensTest {
protected:
    // The attacks that it starts by itself in twelve turns, while the hands named are kept off: any
    // that grows back is shot off again at once. Each attack is broken as it begins.
    std::set<std::string> AttacksChosenWithout(const std::vector<std::string>& lost) {
        const auto keepOff = [&] {
            for (const std::string& hand : lost) {
                if (!Part(hand).IsTossed()) {
                    TearOff(Part(hand));
                }
            }
        };
        std::set<std::string> seen;
        enemy->SetAllowBehaviour(true);
        for (int turn = 0; turn < 12; ++turn) {
            driver.WaitUntil(
                [&] {
                    keepOff();
                    return enemy->IsAttacking();
                },
                "an attack");
            driver.Step(2);
            seen.emplace(State());
            enemy->DealDamage(0, false, -1);
        }
        enemy->SetAllowBehaviour(false);
        return seen;
    }
};

using HandsAndAttacks = std::pair<std::vector<std::string>, std::set<std::string>>;

class WreckHandsTest : public AlienWreckTest, public testing::WithParamInterface<HandsAndAttacks> {};

TEST_P(WreckHandsTest, WhatHandsItHasLeftDecideItsAttacks) {
    const auto& [lost, expected] = GetParam();
    Fight(WRECK);
    EXPECT_EQ(AttacksChosenWithout(lost), expected);
}

// The hands are not alike: without the left it only snaps, without the right it only cannot smash.
INSTANTIATE_TEST_SUITE_P(Roster, WreckHandsTest,
                         testing::Values(HandsAndAttacks{{"clawL"}, {"snapRight"}},
                                         HandsAndAttacks{{"clawR"}, {"roll", "shoot", "snapLeft"}},
                                         HandsAndAttacks{{"clawL", "clawR"}, {"shoot"}}),
                         [](const auto& info) {
                             return fmt::format("without_{}", fmt::join(info.param.first, "_"));
                         });

TEST_F(AlienWreckTest, AHandGrowsBackInSmokeAndTheSnapHurtsFullyAgain) {
    Fight(WRECK);
    TearOff(Part("clawL"));
    StrikeWith(DamageType::SIMPLE, "snapRight");
    driver.Wait(1.5f);
    EXPECT_NEAR(PlayerLoss(), 0.1875f * FIRST_LEVEL, 1e-4);

    driver.WaitUntil([this] { return Bone("smokeL").Require<ParticleSystem>().IsAlive(); }, "smoke", 8);
    driver.Wait(2);
    EXPECT_FALSE(Part("clawL").IsTossed());
    EXPECT_NEAR(Bone("clawL").LocalScale().y, 1, 1e-4);
    DamageOf(DamageType::SIMPLE);
    EXPECT_NEAR(PlayerLoss(), 0.25f * FIRST_LEVEL, 1e-4);
}

// With no pincer left it is told to snap all the same, and snaps as it did last.
TEST_F(AlienWreckTest, WithoutHandsAForcedSnapUsesTheHandItLastSnappedWith) {
    for (const auto& [firstLost, snap] : {std::pair{"clawL", "snapRight"}, std::pair{"clawR", "snapLeft"}}) {
        Fight(WRECK);
        TearOff(Part(firstLost));
        StrikeWith(DamageType::SIMPLE, snap);
        driver.Wait(3);
        std::set<std::string> snaps;
        for (int turn = 0; turn < 6; ++turn) {
            for (const char* hand : {"clawL", "clawR"}) {
                if (!Part(hand).IsTossed()) {
                    TearOff(Part(hand));
                }
            }
            enemy->Strike(DamageType::SIMPLE);
            driver.Step(2);
            snaps.insert(State());
            driver.Wait(3);
        }
        EXPECT_EQ(snaps, std::set<std::string>{snap}) << "first lost " << firstLost;
        FellAndHear("", false);
    }
}

} // namespace
} // namespace game
