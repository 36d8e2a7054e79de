/*
 * Runs each enemy of type DEFAULT through two full fights in a row, and checks on which audio
 * channel certain pitched sounds are set. In the roster test one round is a chain in which every
 * step relies on the state left by the one before: unhurt, hurting only the player, stunned,
 * stripped of its parts, knocked out, and back in the PREPARE state for the next fight. The second
 * round shows that nothing of the first clings to an enemy.
 */
#include "RosterFixture.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "game/roster/common/RosterEnemy.h"

namespace game {
namespace {

// Every ordinary enemy, in its normal or its altered version, through a whole fight and then another.
class RosterTest : public RosterFixture, public testing::WithParamInterface<bool> {
protected:
    // A part counts as worn only if it is active, still hangs under the enemy's node and has not
    // been tossed. The order is that of BodyParts(), so two results can be compared element by
    // element.
    std::vector<EnemyModule*> PartsWorn() const {
        std::vector<EnemyModule*> worn;
        for (const Ref<EnemyModule>& part : enemy->BodyParts()) {
            if (part->Owner().IsActive() && part->Owner().IsInside(enemy->Owner()) && !part->IsTossed()) {
                worn.push_back(part);
            }
        }
        return worn;
    }

    // Must run before anything hurts the enemy, since it wants health at exactly 1. In the second
    // round this shows that the knock-out has been undone.
    void ExpectUpright() const {
        EXPECT_GT(enemy->Owner().Up().y, 0.99f);
        EXPECT_LT(glm::distance(enemy->Owner().Position(), Vec3(0, 0, 8)), 3);
        EXPECT_EQ(enemy->getHealthPercent(), 1);
    }

    void SufferEveryAttack() {
        for (const DamageType kind : {DamageType::SIMPLE, DamageType::HARD}) {
            EXPECT_GT(DamageOf(kind), 0) << EnumName(kind);
        }
        // A weapon strike is asked for only where the enemy allows its weapon. The cast needs
        // every DEFAULT enemy to be a RosterEnemy.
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
        // The loss is counted from full health, so no earlier step may have hurt the enemy: 0.05
        // dealt to a stunned one must cost 2 * 0.05 = 0.1.
        EXPECT_NEAR(enemy->getHealthTotal() * (1 - enemy->getHealthPercent()), 0.1f, 1e-4)
            << "twice the damage";
        driver.Wait(5);
        EXPECT_FALSE(enemy->IsStunned());
        EXPECT_EQ(State(), "idle");
    }

    void TakeApart() {
        // The list is built once, before the first part goes, so tearing parts off does not
        // disturb the loop.
        for (EnemyModule* part : PartsWorn()) {
            TearOff(*part);
            EXPECT_TRUE(part->IsTossed()) << part->Describe();
            driver.Wait(0.2f);
        }
        // What is left of it must still come to blows, and get over them.
        enemy->SetAllowBehaviour(true);
        // The wait below ends as soon as the player is under full health, so harm left from the
        // earlier strikes would end it before this attack.
        PlayerController::inst->CalculateHealthArmorParams();
        driver.WaitUntil([] { return PlayerController::inst->getHealthPercent() < 1; }, "an attack");
        // Switched off before the attack has ended, so that no further one can begin while the
        // test waits for this one to finish.
        enemy->SetAllowBehaviour(false);
        driver.WaitUntil([this] { return !enemy->IsAttacking(); }, "the end of the attack");
    }

    void KnockOutAndLeave() {
        EnemyController::inst->DealDamage(100, false, -1);
        // No step lies between the blow and this check, so the level must be complete within the
        // DealDamage call itself.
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
    for (const Ref<Enemy>& listed : EnemyController::Enemies(EnemyController::inst->Roster())) {
        if (listed->enemyType() != EnemyType::DEFAULT) {
            continue;
        }
        std::vector<EnemyModule*> partsAtFirst;
        for (const int round : {1, 2}) {
            SCOPED_TRACE(fmt::format("{}, fight {}", listed->Describe(), round));
            Fight(listed->id(), {.altered = GetParam()});
            ExpectUpright();
            // Round 1 compares the list with itself, so there only the emptiness check counts.
            // Round 2 compares with the parts of round 1, by pointer, so they must be the same
            // objects and in the same order.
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

constexpr int SCORPION = 3;
constexpr int GHOST = 6;
constexpr int GOLEM = 9;

enum class Act { ARRIVE, DODGE, HARD };

// The sound is matched as a whole log line, volume and pitch included, while the pitch is given
// again as a number to compare with the channel's.
struct PitchedCue {
    int enemy;
    Act act;
    const char* sound; // As it is logged.
    float pitch;
};

void PrintTo(const PitchedCue& cue, std::ostream* out) {
    *out << cue.sound;
}

class PitchedCueTest : public RosterFixture, public testing::WithParamInterface<PitchedCue> {
protected:
    static AudioSource& Channel(int channel) {
        return Scene::Root().FindDescendant(fmt::format("channel{}", channel))->Require<AudioSource>();
    }
};

// A channel plays all that sounds on it with the pitch last set, so the sound player's pitched cues go on
// channel 2 and leave the common channel 0 as it is.
TEST_P(PitchedCueTest, GoesOnTheChannelOfPitchedCues) {
    const auto [id, act, sound, pitch] = GetParam();
    // For ARRIVE the fight must not have begun yet, because Fight() returns only after the landing
    // that is to be heard.
    act == Act::ARRIVE ? driver.Boot() : static_cast<void>(Fight(id));
    driver.TakeCalls();
    // Both channels start at 0.5, a pitch that no listed cue has. Channel 2 can then match only if
    // the cue has set it, and channel 0 must not have taken the cue's pitch.
    for (const int channel : {0, 2}) {
        Channel(channel).SetPitch(0.5f);
    }
    switch (act) {
    case Act::ARRIVE:
        tools::StartFight(id, {});
        break;
    case Act::DODGE:
        enemy->StartBlocking();
        break;
    case Act::HARD:
        enemy->Strike(DamageType::HARD);
        break;
    }
    driver.WaitUntil([this, sound = sound] { return CountCalls(sound) > 0; }, sound, 3);
    EXPECT_FLOAT_EQ(Channel(2).Pitch(), pitch);
    EXPECT_NE(Channel(0).Pitch(), pitch);
}

// The index keeps the names apart, as three of the cases share the act DODGE.
INSTANTIATE_TEST_SUITE_P(
    Roster, PitchedCueTest,
    testing::Values(PitchedCue{SCORPION, Act::ARRIVE, "sound enemy_landing volume 0.8 pitch 1.2", 1.2f},
                    PitchedCue{SCORPION, Act::DODGE, "sound wzhooh volume 0.9 pitch 1.1", 1.1f},
                    PitchedCue{SCORPION, Act::DODGE, "sound enemy_landing volume 0.7 pitch 1.2", 1.2f},
                    PitchedCue{GHOST, Act::HARD, "sound swing volume 1.1 pitch 0.8", 0.8f},
                    PitchedCue{GOLEM, Act::DODGE, "sound wzhooh volume 0.9 pitch 1.1", 1.1f}),
    [](const auto& info) { return fmt::format("{}{}", EnumName(info.param.act), info.index); });

} // namespace
} // namespace game
