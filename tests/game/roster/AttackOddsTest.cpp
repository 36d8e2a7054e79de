/*
 * Checks which strike comes of a roll, with the odds taken from the enemies' own content files
 * instead of numbers made up here. One loader serves both tests: it fetches a single entry of a
 * component and keeps the files it has read. The first test turns that entry into AttackOdds and
 * picks with each row of a table, while the second reads a list of names and picks from it in even
 * shares. Most rolls sit on or just past a border, so a small change in the content or in the
 * comparison shows up.
 */
#include "engine/data/Content.h"
#include "game/roster/common/Moveset.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// What a roll comes to with the odds that an enemy's content gives it.
class AttackOddsTest : public EngineTest {
protected:
    // The map is static, so a file is loaded once per process, and its nodes stay put as others
    // are added, which keeps returned references good. A missing component or key is reported as a
    // failure and answered with an empty static Data.
    static const Data& OfEnemy(const std::string& file, std::string_view component, std::string_view key) {
        static std::map<std::string, Data> loaded;
        const auto [at, fresh] = loaded.try_emplace(file);
        if (fresh) {
            at->second = Content::Load(file);
        }
        const Data* fields = at->second.Find(component);
        const Data* odds = fields ? fields->Find(key) : nullptr;
        // An ASSERT would need a void function, so the test runs on after this failure.
        EXPECT_NE(odds, nullptr) << file << " has no " << key;
        static const Data none;
        return odds ? *odds : none;
    }
};

struct Roll {
    const char* file;
    const char* component;
    float roll;
    // Unarmed, a roll meets other shares: for the golem 0.74 armed is PROJECTILE, yet 0.79 unarmed
    // is still SIMPLE.
    bool armed;
    DamageType expected;
};

// The rolls on the ends of the shares, and one past each.
constexpr std::array ARMED_ROLLS{
    Roll{"roster/golem/enemy", "AngryGolemFire", 0.5f, true, DamageType::SIMPLE},
    Roll{"roster/golem/enemy", "AngryGolemFire", 0.51f, true, DamageType::HARD},
    Roll{"roster/golem/enemy", "AngryGolemFire", 0.73f, true, DamageType::HARD},
    Roll{"roster/golem/enemy", "AngryGolemFire", 0.74f, true, DamageType::PROJECTILE},
    Roll{"roster/golem/enemy", "AngryGolemFire", 0.8f, false, DamageType::HARD},
    Roll{"roster/golem/enemy", "AngryGolemFire", 0.79f, false, DamageType::SIMPLE},
    Roll{"roster/scorpion/enemy", "AngryScorpion", 0.5f, true, DamageType::SIMPLE},
    Roll{"roster/scorpion/enemy", "AngryScorpion", 0.77f, true, DamageType::HARD},
    Roll{"roster/scorpion/enemy", "AngryScorpion", 0.78f, true, DamageType::PROJECTILE},
    Roll{"roster/scorpion/enemy", "AngryScorpion", 0.8f, false, DamageType::HARD},
    Roll{"roster/ghost/enemy", "AngryGhost", 0.4f, true, DamageType::SIMPLE},
    Roll{"roster/ghost/enemy", "AngryGhost", 0.41f, true, DamageType::PROJECTILE},
    Roll{"roster/ghost/enemy", "AngryGhost", 0.75f, true, DamageType::PROJECTILE},
    Roll{"roster/ghost/enemy", "AngryGhost", 0.76f, true, DamageType::HARD},
    Roll{"roster/ghost/enemy", "AngryGhost", 0.8f, false, DamageType::HARD},
    // The others keep a roll on an end for the share above it.
    Roll{"roster/tanker/enemy", "AngryTankerRobot", 0.4f, true, DamageType::HARD},
    Roll{"roster/tanker/enemy", "AngryTankerRobot", 0.5f, true, DamageType::PROJECTILE},
};

TEST_F(AttackOddsTest, ARollOnAnEndFallsWhereTheEnemysOddsSay) {
    for (const Roll& row : ARMED_ROLLS) {
        const auto odds = Fields::Read<AttackOdds>(OfEnemy(row.file, row.component, "odds"));
        EXPECT_EQ(odds.Pick(row.roll, row.armed), row.expected)
            << row.component << " rolling " << row.roll << (row.armed ? " armed" : " unarmed");
    }
}

TEST_F(AttackOddsTest, TheWreckSharesARollInQuartersOfSnapShotSmashAndRoll) {
    const auto order =
        Fields::Read<std::vector<std::string>>(OfEnemy("roster/wreck/enemy", "AngryAlienWreck", "rollOrder"));
    // With four names a share is 0.25 wide and keeps its upper end: 0.25 still gives the first
    // name, 0.26 the second. Rolls of 0 and 1 must give the first and last names, not run off the
    // list.
    for (const auto& [roll, expected] : std::vector<std::pair<float, std::string>>{{0, "simple"},
                                                                                   {0.25f, "simple"},
                                                                                   {0.26f, "projectile"},
                                                                                   {0.5f, "projectile"},
                                                                                   {0.75f, "hard"},
                                                                                   {0.76f, "roll"},
                                                                                   {1, "roll"}}) {
        EXPECT_EQ(EvenPick(roll, order), expected) << roll;
    }
}

} // namespace
} // namespace game
