/*
 * Plays fights against the herd through the game's controllers and checks how blows, attacks,
 * draws and the end of a fight work out. Members, Survivors, HitOne and Bursting are built on
 * Herd(), which reads the fixture's enemy pointer, so that pointer must lead to the herd before
 * they are used; FightHerd sees to this, PrepareHerd does not. A test typically starts a quiet
 * herd, lets it loose with SetAllowBehaviour, steps frames through the driver and strikes single
 * members with HitOne. Tests that hold more than one fight go back to the PREPARE state between
 * them.
 */
#include "RosterFixture.h"
#include "engine/effects/ParticleSystem.h"
#include "game/enemy/herd/SmallEnemiesHerd.h"
#include "game/enemy/herd/SmallEnemiesStructure.h"
#include "game/enemy/herd/SmallEnemyAbstract.h"
#include "game/enemy/herd/SmallEnemyBall.h"
#include "game/enemy/herd/SmallEnemyBot.h"
#include "game/enemy/herd/SmallEnemyJellyfish.h"
#include "game/enemy/herd/SmallEnemyPart.h"

namespace game {
namespace {

constexpr int HERD = 14;

using SmallEnemies = std::vector<SmallEnemyAbstract*>;

class HerdTest : public RosterFixture {
protected:
    // The cast is unchecked: enemy must already point at the herd.
    SmallEnemiesHerd& Herd() const { return static_cast<SmallEnemiesHerd&>(*enemy); }

    // Fights a herd that keeps still until it is told otherwise.
    SmallEnemiesHerd& FightHerd(FightSetup setup = {}) {
        // Fight comes first because Herd() goes through the enemy pointer that the fight sets.
        Fight(HERD, setup);
        Herd().SetAllowBehaviour(false);
        return Herd();
    }

    // Prepares a herd without starting its fight. It leaves the enemy pointer alone, so a test
    // that wants Members() afterwards has to assign the pointer itself, and it reads
    // EnemyController::inst, so the game must be booted before.
    SmallEnemiesHerd& PrepareHerd(FightSetup setup) {
        auto& herd = static_cast<SmallEnemiesHerd&>(EnemyController::inst->GetEnemyByID(HERD));
        EnemyController::inst->PrepareForPlanetMission(herd, setup);
        return herd;
    }

    // Returns a snapshot of plain pointers in the herd's own list order, with the fallen still in
    // it. The snapshot owns nothing and does not follow a later preparation, which draws a new
    // list.
    SmallEnemies Members() const {
        SmallEnemies members;
        for (const Ref<SmallEnemyAbstract>& member : Herd().EnemiesCurr()) {
            members.push_back(member);
        }
        return members;
    }

    SmallEnemies Survivors() const {
        // Works on a copy, so a caller may strike members down while looping over the result; the
        // herd's own list is not touched.
        SmallEnemies alive = Members();
        std::erase_if(alive, [](const SmallEnemyAbstract* member) { return member->IsDestroyed(); });
        return alive;
    }

    // As the aim does, straight at `target` and with the herd's own sharing of the blow.
    void HitOne(SmallEnemyAbstract& target, float damage) {
        target.Highlight(1);
        EnemyController::inst->DealDamage(damage, false, -1);
        // The mark has to go again, or the next blow would also find this member highlighted and
        // be shared with it.
        target.UnHighlight();
    }

    // An explosion is under way, and pieces fly.
    bool Bursting() const {
        bool exploding = false;
        // One live effect is enough, since the flag is only ever raised. The pointer is tested
        // before IsAlive because a node may bear the name and have no particle system.
        Herd().Owner().Visit(Search::ACTIVE_ONLY, [&](Node& node) {
            const auto* effect = node.Get<ParticleSystem>();
            exploding |= node.Name() == "explosion" && effect && effect->IsAlive();
        });
        // The pieces are sought under the controller's node, not the herd's, so the two halves of
        // the answer come from different searches.
        const auto pieces = EnemyController::inst->Owner().GetAllInChildren<SmallEnemyPart>();
        return exploding && !pieces.empty();
    }

    // From now on the player's hits are punches, which only reach the close structure.
    void HoldFists() {
        // The button stays pressed when this returns, and the test lets go with driver.Release().
        // A failed ASSERT_TRUE leaves only this helper, so the calling test would run on.
        driver.Press("attackRight");
        driver.Step(2);
        ASSERT_TRUE(PlayerController::inst->currWeaponIsMelee());
    }
};

TEST_F(HerdTest, EachDifficultyDrawsItsCountWithBothEndsAndOneCoreCarrier) {
    driver.Boot();
    for (const auto& [hardType, least, most] : {std::tuple{MissionHardType::EASY, 10, 12},
                                                {MissionHardType::MEDIUM, 12, 14},
                                                {MissionHardType::HARD, 14, 18}}) {
        SCOPED_TRACE(EnumName(hardType));
        // The set is sorted, so its first and last elements are the smallest and largest herd
        // drawn. Both ends must have turned up within the forty rounds: for EASY, at least one
        // herd of 10 and one of 12, with nothing outside.
        std::set<int> counts;
        for (int round = 0; round < 40; ++round) {
            counts.insert(static_cast<int>(PrepareHerd({.missionHardType = hardType}).EnemiesCurr().size()));
        }
        EXPECT_EQ(*counts.begin(), least);
        EXPECT_EQ(*counts.rbegin(), most);
    }

    SmallEnemiesHerd& herd =
        PrepareHerd({.level = 9, .missionHardType = MissionHardType::HARD, .isCoreBoosted = true});
    // PrepareHerd does not set this, and Members() below reads it.
    enemy = &herd;
    const SmallEnemies members = Members();
    const auto carriers =
        std::ranges::count_if(members, [](auto* member) { return member->IsCoreBoosted(); });
    EXPECT_EQ(carriers, 1);
    float healthSum = 0;
    float damageSum = 0;
    for (const SmallEnemyAbstract* member : members) {
        const float share = herd.getHealthTotal() / static_cast<float>(members.size());
        // The carrier has three shares and the others one each, so a herd of 16 with a total of
        // 1.6 gives 15 members 0.1 and the carrier 0.3. The sum is then 1.8, yet the herd still
        // reports a health percentage of exactly 1.
        EXPECT_FLOAT_EQ(member->Health(), member->IsCoreBoosted() ? 3 * share : share);
        healthSum += member->Health();
        damageSum += member->getDamage();
    }
    EXPECT_GT(healthSum, herd.getHealthTotal()) << "the carrier lifts the sum above the total";
    EXPECT_FLOAT_EQ(herd.getHealthPercent(), 1);
    EXPECT_FLOAT_EQ(damageSum, 0.5f * herd.GetAverageDamageCurr(1)) << "the same damage whatever the mix";

    // This is the same herd object prepared anew, so everything about the boosted draw must be
    // checked before this point; the pointers in members belong to the earlier draw.
    const SmallEnemiesHerd& weakened = PrepareHerd({.level = 9, .isWeaken = true});
    EXPECT_FLOAT_EQ(weakened.getHealthPercent(), 0.5f);
    for (const Ref<SmallEnemyAbstract>& member : weakened.EnemiesCurr()) {
        // Each starts with half its share: in a herd of 10 with a total of 2, a share is 0.2 and a
        // member starts with 0.1.
        EXPECT_FLOAT_EQ(member->Health(), weakened.getHealthTotal() / weakened.EnemiesCurr().size() / 2);
    }
}

// A herd prepared again before its fight, as when the player picks another mission, stands on only the
// two structures of its last preparation.
TEST_F(HerdTest, APreparationAgainLeavesOnlyItsOwnTwoStructures) {
    driver.Boot();
    for (int round = 0; round < 12; ++round) {
        const SmallEnemiesHerd& herd = PrepareHerd({});
        // Only active structures count, so one left standing by an earlier round would push the
        // number above 2.
        const auto structures = herd.Owner().GetAllInChildren<SmallEnemiesStructure>(Search::ACTIVE_ONLY);
        EXPECT_EQ(structures.size(), 2u) << "round " << round;
    }
}

TEST_F(HerdTest, AHitIsSharedInListOrderAndNothingBeyondAKillIsPassedOn) {
    FightHerd();
    SmallEnemies members = Members();
    SmallEnemyAbstract& first = *members[0];
    SmallEnemyAbstract& second = *members[1];
    // Taken from the first but used for the second as well: without a core carrier all shares are
    // equal.
    const float full = first.Health();

    // Aimed straight at, the first takes the whole blow and leaves nothing for the others.
    first.Highlight(1);
    second.Highlight(1);
    EnemyController::inst->DealDamage(full / 4, false, -1);
    EXPECT_FLOAT_EQ(first.Health(), full * 3 / 4);
    EXPECT_FLOAT_EQ(second.Health(), full);

    // A blow far beyond what the first has left kills it and spares the second.
    EnemyController::inst->DealDamage(10 * full, false, -1);
    EXPECT_TRUE(first.IsDestroyed());
    EXPECT_FLOAT_EQ(second.Health(), full);
    second.UnHighlight();

    // Brought to exactly nothing, it lives on until the next hit.
    HitOne(second, full);
    EXPECT_EQ(second.Health(), 0);
    EXPECT_FALSE(second.IsDestroyed());
    HitOne(second, 0.01f);
    EXPECT_TRUE(second.IsDestroyed());
    // Two members are down and the others untouched, so a herd of 12 would stand at 1 - 2/12,
    // about 0.83.
    EXPECT_FLOAT_EQ(Herd().getHealthPercent(), 1 - 2.0f / static_cast<float>(members.size()));
}

TEST_F(HerdTest, FistsOnlyReachTheCloseStructure) {
    FightHerd();
    HoldFists();
    const SmallEnemies members = Members();
    const auto far = std::ranges::find_if(members, [](auto* member) { return !member->IsCloseRange(); });
    const auto close = std::ranges::find_if(members, [](auto* member) { return member->IsCloseRange(); });
    // Both iterators are dereferenced below, so the draw must have filled both structures.
    ASSERT_NE(far, members.end());
    ASSERT_NE(close, members.end());
    const float full = (*far)->Health();
    HitOne(**far, full / 2);
    // Compared exactly, not nearly: the punch must take nothing at all from a member on the far
    // structure, though HitOne highlighted it.
    EXPECT_EQ((*far)->Health(), full);
    EXPECT_FALSE(Herd().hasHighlightedModules());
    HitOne(**close, full / 2);
    EXPECT_FLOAT_EQ((*close)->Health(), full / 2);
    driver.Release();
}

// The fallen keep their seats, so the close structure must hold the largest herd, or its last small
// enemies could be left on the far one where no punch reaches. Each layout takes its turn as the close one.
TEST_F(HerdTest, APlayerWithOnlyFistsCanFinishAHardHerdOnEitherLayout) {
    std::set<std::string> closeLayouts;
    // Which layout stands close is left to the draw, so fights are repeated until both names have
    // been seen, with twelve rounds as the limit.
    for (int round = 0; round < 12 && closeLayouts.size() < 2; ++round) {
        FightHerd({.missionHardType = MissionHardType::HARD});
        for (const SmallEnemiesStructure* structure :
             Herd().Owner().GetAllInChildren<SmallEnemiesStructure>(Search::ACTIVE_ONLY)) {
            // The close structure is known by its position, which must equal the constant exactly;
            // its node name then tells which layout it is.
            if (structure->Owner().LocalPosition().z == SmallEnemiesStructure::CLOSE_POS_Z) {
                closeLayouts.insert(std::string(structure->Owner().Name()));
            }
        }
        HoldFists();
        Herd().SetAllowBehaviour(true);
        // Every small enemy is struck down the moment it is within reach, so that the fallen crowd the
        // close structure as early as they can.
        for (int frame = 0; frame < 90 * 60 && !Survivors().empty(); ++frame) {
            // The herd attacks all the while, so the player's health is restored every frame to
            // last up to ninety seconds at 60 frames a second.
            PlayerController::inst->CalculateHealthArmorParams();
            for (SmallEnemyAbstract* member : Survivors()) {
                // Every survivor is struck at in each frame, but with fists held the blow does
                // nothing to those on the far structure. They fall only once they have flown over.
                HitOne(*member, 100);
            }
            driver.Step();
        }
        driver.Release();
        ASSERT_THAT(Survivors(), testing::IsEmpty())
            << Survivors().size() << " of " << Members().size() << " out of reach, round " << round;
        // The last death ends the level. The next round can only start a fight after the way back
        // to PREPARE.
        AwaitState(GameStateType::LEVEL_COMPLETE);
        Play("until 放弃\n wait 0.5\n tap 放弃");
        AwaitState(GameStateType::PREPARE);
    }
    EXPECT_EQ(closeLayouts.size(), 2u);
}

TEST_F(HerdTest, AHitDuringTheWindUpBreaksTheAttack) {
    FightHerd({.missionHardType = MissionHardType::HARD});
    Herd().SetAllowBehaviour(true);
    // The plus turns each lambda into a plain function pointer. Without it the three would have
    // different types and could not share one initializer list.
    const auto kinds = {
        +[](const SmallEnemyAbstract* m) { return dynamic_cast<const SmallEnemyBot*>(m) != nullptr; },
        +[](const SmallEnemyAbstract* m) { return dynamic_cast<const SmallEnemyBall*>(m) != nullptr; },
        +[](const SmallEnemyAbstract* m) { return dynamic_cast<const SmallEnemyJellyfish*>(m) != nullptr; }};
    for (const auto isKind : kinds) {
        SmallEnemyAbstract* attacker = nullptr;
        driver.WaitUntil(
            [&] {
                PlayerController::inst->CalculateHealthArmorParams(); // So that the player outlasts the wait.
                for (SmallEnemyAbstract* member : Survivors()) {
                    // Keeps the one found so far unless a later member of the kind is attacking
                    // too, so the last match in the list wins.
                    attacker = member->IsAttacking() && isKind(member) ? member : attacker;
                }
                return attacker != nullptr;
            },
            "an attack", 60);
        driver.Step(6);
        SCOPED_TRACE(attacker->Describe());
        const float before = attacker->Health();
        // Small enough to leave the attacker alive, so the end of its attack is due to the hit and
        // not to its death.
        HitOne(*attacker, 0.01f);
        EXPECT_LT(attacker->Health(), before);
        EXPECT_FALSE(attacker->IsAttacking());
    }
}

// Once a shooter has fired, a hit no longer breaks its attack, and its shot lands even if it bursts.
TEST_F(HerdTest, AShotThatHasLeftLandsWhateverBecomesOfItsShooter) {
    FightHerd({.missionHardType = MissionHardType::HARD});
    // The first blow only scratches the shooter, the second bursts it; the shot must land both
    // times.
    for (const float blow : {0.01f, 100.0f}) {
        SCOPED_TRACE(blow);
        Herd().SetAllowBehaviour(true);
        std::set<const SmallEnemyAbstract*> windingUp;
        SmallEnemyAbstract* shooter = nullptr;
        driver.WaitUntil(
            [&] {
                PlayerController::inst->CalculateHealthArmorParams(); // Only the shot below may hurt.
                for (SmallEnemyAbstract* member : Survivors()) {
                    const bool isShooter = !dynamic_cast<const SmallEnemyJellyfish*>(member);
                    // The set holds those who were winding up in the frame before. A member that
                    // is in it, still attacks and no longer winds up has fired between the two
                    // frames. This must be tested before the set is updated below, which would
                    // erase that very member.
                    if (isShooter && member->IsAttacking() && windingUp.contains(member) &&
                        !member->IsWindingUp()) {
                        shooter = member; // It has fired this very frame.
                    }
                    if (member->IsWindingUp()) {
                        windingUp.insert(member);
                    } else {
                        windingUp.erase(member);
                    }
                }
                return shooter != nullptr;
            },
            "a shot", 60);
        // The others' wind-ups are broken off, so that nothing else reaches the player.
        Herd().SetAllowBehaviour(false);
        HitOne(*shooter, blow);
        EXPECT_EQ(shooter->IsDestroyed(), blow > 1);
        EXPECT_EQ(shooter->IsAttacking(), blow < 1) << "the attack goes on";
        // Still at full health right after the blow, so the loss seen 0.3 seconds later can only
        // come from the shot in flight.
        EXPECT_EQ(PlayerController::inst->getHealthPercent(), 1);
        driver.Wait(0.3f);
        EXPECT_LT(PlayerController::inst->getHealthPercent(), 1) << "the shot landed";
        driver.Wait(1);
    }
}

TEST_F(HerdTest, OnlyBlastersMayAttackInTheFirstSecondsAfterBeingLetLoose) {
    FightHerd();
    Herd().SetAllowBehaviour(true);
    int blasterChances = 0;
    // The driver is not stepped inside the loop, so all 200 draws are made at the same moment of
    // the fight. A melee or gunner attack must be refused every time, while a blaster's is a
    // matter of chance and needs to be granted only once.
    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_FALSE(Herd().AllowAttackWindow(SmallEnemyType::MELEE));
        EXPECT_FALSE(Herd().AllowAttackWindow(SmallEnemyType::GUNNER));
        blasterChances += Herd().AllowAttackWindow(SmallEnemyType::BLASTER) ? 1 : 0;
    }
    EXPECT_GT(blasterChances, 0);
}

TEST_F(HerdTest, AHardHerdArrivesOnTwoStructuresAttacksAndFallsToItsLastExplosionTwiceOver) {
    // How many small enemies existed after the first fight, to be compared with the count after
    // the second.
    size_t poolSize = 0;
    for (const int round : {1, 2}) {
        SCOPED_TRACE(fmt::format("fight {}", round));
        FightHerd({.level = 8, .missionHardType = MissionHardType::HARD});
        const SmallEnemies members = Members();
        EXPECT_THAT(members.size(), testing::AllOf(testing::Ge(14u), testing::Le(18u)));
        std::set<bool> ranges;
        for (SmallEnemyAbstract* member : members) {
            EXPECT_TRUE(member->Owner().IsActive() && member->inUse() && !member->IsDestroyed());
            ranges.insert(member->IsCloseRange());
        }
        // A set of bool has two elements only if both a close and a far member were met.
        EXPECT_EQ(ranges.size(), 2) << "on the far and the close structure";

        // Let loose, they fly from seat to seat and hurt the player.
        std::vector<Vec3> seats;
        for (SmallEnemyAbstract* member : members) {
            seats.push_back(member->Body().Position());
        }
        Herd().SetAllowBehaviour(true);
        // Starts from full health, so that any drop below 1 is the herd's doing.
        PlayerController::inst->CalculateHealthArmorParams();
        driver.WaitUntil([] { return PlayerController::inst->getHealthPercent() < 1; }, "an attack", 30);
        int moved = 0;
        for (size_t i = 0; i < members.size(); ++i) {
            moved += glm::distance(members[i]->Body().Position(), seats[i]) > 0.3f ? 1 : 0;
        }
        EXPECT_GT(moved, 0);

        // One of each kind, then all the rest; each bursts.
        const auto kill = [this](SmallEnemyAbstract& member) {
            HitOne(member, 100);
            EXPECT_TRUE(member.IsDestroyed());
            EXPECT_FALSE(member.Owner().IsActive());
        };
        for (const auto isKind : std::initializer_list<bool (*)(const SmallEnemyAbstract*)>{
                 [](const SmallEnemyAbstract* m) { return dynamic_cast<const SmallEnemyBot*>(m) != nullptr; },
                 [](const SmallEnemyAbstract* m) {
                     return dynamic_cast<const SmallEnemyBall*>(m) != nullptr;
                 },
                 [](const SmallEnemyAbstract* m) {
                     return dynamic_cast<const SmallEnemyJellyfish*>(m) != nullptr;
                 }}) {
            const SmallEnemies alive = Survivors();
            const auto found = std::ranges::find_if(alive, isKind);
            // A kind of which nobody is left is passed over.
            if (found != alive.end()) {
                kill(**found);
                // The burst is looked for one frame after the kill.
                driver.Step();
                EXPECT_TRUE(Bursting()) << (*found)->Describe();
                driver.Wait(0.3f);
            }
        }
        EXPECT_LT(Herd().getHealthPercent(), 1);
        // Survivors() is asked anew on each turn, as each kill shortens it. The level has to stay
        // ACTIVE while one member lives, and the last kill completes it at once, without a frame
        // in between.
        while (Survivors().size() > 1) {
            kill(*Survivors().front());
            EXPECT_EQ(GameManager::inst->GetGameState(), GameStateType::ACTIVE);
        }
        kill(*Survivors().front());
        EXPECT_EQ(GameManager::inst->GetGameState(), GameStateType::LEVEL_COMPLETE);
        EXPECT_TRUE(enemy->IsKnockedOut());

        Play("until 放弃\n wait 0.5\n tap 放弃");
        AwaitState(GameStateType::PREPARE);
        driver.Wait(1.5f);
        size_t made = 0;
        // Inactive nodes are counted too, because members waiting for reuse are switched off.
        enemy->Owner().Visit(Search::INCLUDE_INACTIVE,
                             [&](Node& node) { made += node.Get<SmallEnemyAbstract>() ? 1 : 0; });
        if (round == 2) {
            // With 16 made after the first fight and 15 members in the second, making all of them
            // new would give 31; anything below shows that some were reused.
            EXPECT_LT(made, poolSize + members.size()) << "the pools are used again";
        }
        poolSize = made;
    }
}

TEST_F(HerdTest, AfterARevivedPlayerTheFarJellyfishStillComeToTheCloseStructure) {
    FightHerd({.missionHardType = MissionHardType::HARD});
    SmallEnemies stranded = Members();
    // Leaves only the jellyfish that are on the far structure at the start.
    std::erase_if(stranded, [](const SmallEnemyAbstract* member) {
        return !dynamic_cast<const SmallEnemyJellyfish*>(member) || member->IsCloseRange();
    });
    ASSERT_FALSE(stranded.empty());
    EnemyController::inst->OnPlayerDefeated();
    driver.Wait(4);
    EnemyController::inst->SetBehaviourAllowed(true);
    // The stranded set off again at the next check of their behaviour, the others at once.
    for (const SmallEnemyAbstract* member : Members()) {
        EXPECT_EQ(member->IsHovering(), !member->IsStranded());
    }
    // Arrivals are remembered, so a jellyfish counts even if it has left the close structure again
    // by the last of the 1200 frames.
    std::set<const SmallEnemyAbstract*> arrived;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        driver.Step();
        for (const SmallEnemyAbstract* member : stranded) {
            if (member->IsCloseRange()) {
                arrived.insert(member);
            }
        }
    }
    EXPECT_EQ(arrived.size(), stranded.size());
}

TEST_F(HerdTest, AStunnedHerdFightCanBeGivenUp) {
    FightHerd({.level = 6});
    Herd().SetAllowBehaviour(true);
    EnemyController::inst->Stun();
    driver.Wait(1);
    PlayerController::inst->DealDamage(100, 100, DamageType::SIMPLE);
    AwaitState(GameStateType::LEVEL_LOST);
    Play("until 继续 10\n wait 0.5\n tap 继续");
    AwaitState(GameStateType::PREPARE);
    driver.Wait(1.5f);
    // Giving up must put away the herd and all its members, although the stun was cut short by the
    // defeat.
    EXPECT_FALSE(Herd().Owner().IsActive());
    for (const Ref<SmallEnemyAbstract>& member : Herd().EnemiesCurr()) {
        EXPECT_FALSE(member->inUse());
    }
}

} // namespace
} // namespace game
