/*
 * Spoils the values of a real save and checks that the game still starts and plays. A save is
 * first made by playing and copied aside; each round puts that copy back, damages one key or all
 * of them, and only then lets the game run. The damage must therefore come after the reopening and
 * before the next Play. Whether a key holds text, a float or a whole number decides what the same
 * kind of damage writes to it.
 */
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <regex>

#include "engine/platform/Preferences.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/flow/Game.h"
#include "game/player/items/EquipTypePoolsController.h"
#include "support/GameTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Preferences;

// The values index DAMAGE_NAMES, so both must keep the same order, and a new kind also belongs in
// DAMAGES to be tested.
enum class Damage { WRONG_TYPE, HUGE, NEGATIVE, GARBLED };
constexpr std::array DAMAGES{Damage::WRONG_TYPE, Damage::HUGE, Damage::NEGATIVE, Damage::GARBLED};
constexpr std::string_view DAMAGE_NAMES[] = {"WrongType", "Huge", "Negative", "Garbled"};

// GoogleTest finds this by the argument's type and prints the name in place of raw bytes.
void PrintTo(Damage damage, std::ostream* out) {
    *out << DAMAGE_NAMES[static_cast<int>(damage)];
}

constexpr int HUGE_INT = std::numeric_limits<int>::max();
constexpr int NEGATIVE_INT = std::numeric_limits<int>::min();

// Each number in a text pushed to one end, so that a record still parses but says something absurd.
std::string EveryNumberAs(const std::string& text, int extreme) {
    // The sign is part of the match, so "-5" becomes 2147483647 without a leftover minus, and the
    // negative extreme never gets two. "0.7.11" keeps its dots and has all three numbers replaced.
    static const std::regex NUMBER("-?[0-9]+");
    if (!std::regex_search(text, NUMBER)) {
        // Without a number to push, the text itself goes to an extreme: very long, or a bare
        // negative number.
        return extreme > 0 ? std::string(10000, 'W') : "-1";
    }
    return std::regex_replace(text, NUMBER, std::to_string(extreme));
}

void DamageText(const std::string& key, Damage damage) {
    const std::string text = Preferences::GetText(key);
    switch (damage) {
    case Damage::WRONG_TYPE:
        return Preferences::SetInt(key, 3);
    case Damage::HUGE:
        return Preferences::SetText(key, EveryNumberAs(text, HUGE_INT));
    case Damage::NEGATIVE:
        return Preferences::SetText(key, EveryNumberAs(text, NEGATIVE_INT));
    case Damage::GARBLED:
        // The first half of the record breaks off and runs into a control character, bytes that no
        // UTF-8 text can hold, and a number too large for a float.
        return Preferences::SetText(key, text.substr(0, text.size() / 2) + "\x01.\xff\xfe..-- 9e99.x");
    }
}

void DamageNumber(const std::string& key, Damage damage, bool isFloat) {
    switch (damage) {
    case Damage::WRONG_TYPE:
        return Preferences::SetText(key, "7");
    case Damage::HUGE:
        return isFloat ? Preferences::SetFloat(key, std::numeric_limits<float>::max())
                       : Preferences::SetInt(key, HUGE_INT);
    case Damage::NEGATIVE:
        // For floats, numeric_limits::min is the smallest positive value, so the lowest one is the
        // negated maximum.
        return isFloat ? Preferences::SetFloat(key, -std::numeric_limits<float>::max())
                       : Preferences::SetInt(key, NEGATIVE_INT);
    // A whole number has no NaN, so it gets unreadable text instead, which changes its type as
    // well.
    case Damage::GARBLED:
        return isFloat ? Preferences::SetFloat(key, std::numeric_limits<float>::quiet_NaN())
                       : Preferences::SetText(key, "\xff\x01garbled");
    }
}

void DamageKey(const std::string& key, Damage damage) {
    // The type is found by reading with a fallback: any answer other than the fallback was really
    // stored.
    const bool isText = Preferences::GetText(key, "\x01") != "\x01";
    // Two fallbacks are needed because a stored float may equal one of them: -1 passes for missing
    // in the first test but differs from -2 in the second.
    const bool isFloat = Preferences::GetFloat(key, -1) != -1 || Preferences::GetFloat(key, -2) != -2;
    if (isText) {
        DamageText(key, damage);
    } else {
        DamageNumber(key, damage, isFloat);
    }
    Preferences::Flush();
}

// A save from the middle of the game, to be damaged and restored.
class DamagedSaveTest : public GameTest {
protected:
    DamagedSaveTest() : GameTest({.scene = START_SCENE}) {}

    void KeepTheSave() {
        // The keys are listed while the save is open, and the folder is copied once it is closed,
        // so that the files are at rest.
        keys = Preferences::Keys();
        driver.Close();
        fs::copy(driver.DataFolder(), kept.Path(), fs::copy_options::recursive);
    }

    void RestoreTheSave() {
        driver.Close();
        // Emptied first, or files written since the copy was made would survive next to the
        // restored ones.
        fs::remove_all(driver.DataFolder());
        fs::copy(kept.Path(), driver.DataFolder(), fs::copy_options::recursive);
        driver.Reopen();
    }

    engine::TemporaryFolder kept;
    std::vector<std::string> keys;
};

int CopiesOwned() {
    int copies = 0;
    for (const auto& [baseID, items] : EquipTypePoolsController::inst->instances_primID_rarLvl()) {
        copies += static_cast<int>(items.size());
    }
    return copies;
}

TEST_F(DamagedSaveTest, AHugeCountOfCopiesBringsBackTheCopiesThatWereMade) {
    Play("autoplay 5\n wait 2");
    // Counted while the game runs, as the pools exist only then.
    const int owned = CopiesOwned();
    std::vector<std::string> counts;
    std::ranges::copy_if(Preferences::Keys(), std::back_inserter(counts),
                         [](const std::string& key) { return key.starts_with("s_id085_"); });
    ASSERT_THAT(counts, testing::Not(testing::IsEmpty()));
    driver.Close();
    driver.Reopen();
    // The counts are changed after the reopening and before the next Play, so the game meets them
    // as it loads. Taken at their word, each would ask for 2147483647 copies.
    for (const std::string& key : counts) {
        Preferences::SetInt(key, HUGE_INT);
    }
    Play("wait 2");
    EXPECT_EQ(CopiesOwned(), owned);
    Play("autoplay 6");
}

// The level of the save to damage. SAVE_LEVEL in the environment asks for a later one, which holds more.
int SaveLevel() {
    const char* asked = std::getenv("SAVE_LEVEL");
    return asked ? std::atoi(asked) : 8;
}

// Each key that the game wrote, in turn, holding one kind of damage.
class EachKeyDamagedTest : public DamagedSaveTest, public testing::WithParamInterface<Damage> {};

TEST_P(EachKeyDamagedTest, TheGameStartsAndPlays) {
    Play(fmt::format("autoplay {}\n wait 2", SaveLevel()));
    KeepTheSave();
    // With few or no keys the loop below would pass while testing next to nothing.
    ASSERT_GT(keys.size(), 150U) << "a save of some substance";

    for (const std::string& key : keys) {
        // Restored for each key, so that a failure belongs to the key named in the trace and not
        // to damage left by an earlier one.
        RestoreTheSave();
        DamageKey(key, GetParam());
        SCOPED_TRACE(key);
        ASSERT_NO_THROW(Play("wait 4\n monkey 6"));
    }
    // And all of them at once, through a whole fight.
    RestoreTheSave();
    // The list from the first save is used again: the restored save is the same one, so its keys
    // are too.
    for (const std::string& key : keys) {
        DamageKey(key, GetParam());
    }
    Play("autofight");
}

INSTANTIATE_TEST_SUITE_P(Damages, EachKeyDamagedTest, testing::ValuesIn(DAMAGES),
                         [](const testing::TestParamInfo<Damage>& info) {
                             // The name ends the test's name in place of an index, and GoogleTest
                             // needs it to be unique and free of spaces.
                             return std::string(DAMAGE_NAMES[static_cast<int>(info.param)]);
                         });

} // namespace
} // namespace game
