/*
 * Holds the save store to its keys, its text encodings and its answers for absent, damaged and
 * extreme values. Tests plant raw values through Preferences and read them through the store, or
 * write through the store and look at the raw keys, so both directions are checked. Raw values for
 * cached sums such as golda and level must be planted before a test's first Init, as a later one
 * doesn't load them again.
 */
#include <climits>

#include "engine/platform/Preferences.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/save/SaveEncodings.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Store = PlayerPrefsController;
using SaveStoreTest = EngineTest;

// Takes in all keys, so that comparing the whole map also catches a key that should not have been
// written.
std::map<std::string, std::string> Everything() {
    std::map<std::string, std::string> values;
    for (const std::string& key : Preferences::Keys()) {
        values[key] = Preferences::Describe(key).value();
    }
    return values;
}

TEST_F(SaveStoreTest, ANewSaveStartsAtLevelOneWithAName) {
    Store::Init();
    auto values = Everything();
    EXPECT_THAT(values["plr_03382"], testing::MatchesRegex("玩家[0-9A-Za-z]{6}"));
    // The name differs from save to save, so it is matched by pattern and removed before the exact
    // comparison below.
    values.erase("plr_03382");
    for (const char* key : {"s_id0018", "s_id010", "s_id011cor", "s_id0114", "s_id02", "s_id02chg",
                            "s_id02ensh", "s_id02swrd", "s_id02t", "n_id6735", "n_id6737", "n_id6749",
                            "n_id6755", "n_id6729", "plr_03314", "lc_95681", "lc_17404", "enm_3814_t"}) {
        // For a key that was never written, operator[] yields an empty text, which fails here just
        // as a wrong number does.
        EXPECT_EQ(values[key], "0") << key;
        values.erase(key);
    }
    EXPECT_EQ(
        values,
        (decltype(values){
            {"enm_3814", "-1"}, {"s_id006", "1"}, {"s_id007", "1"}, {"s_id008", "1"}, {"s_id009", "1"}}));
    EXPECT_TRUE(Store::sound && Store::needToShowFirstTournament);
}

TEST_F(SaveStoreTest, SomeAbsentValuesAreNotZero) {
    // There has been no Init and nothing is stored, so these are the getters' own fallbacks.
    EXPECT_EQ(Store::GetPVPlastPlaceCurrMax(), 50000);
    EXPECT_EQ(Store::GetPVPminPointsToWin_curr(), 1600000);
    EXPECT_EQ(Store::GetItemLevel({3, 0}), 1);
    EXPECT_EQ(Store::GetItemRarityLevel({3, 0}), 1);
    EXPECT_EQ(Store::GetPlanetRotationByType(PlanetType::MOON), -1);
    EXPECT_EQ(Store::GetEquipSlot_SelectedItemID(EquipSlotType::HAND_L), (ItemID{-1, -1}));
    EXPECT_EQ(Store::GetGuaranteeStepsLeftForLBtype(LootBoxType::ULTRA), -1);
}

TEST_F(SaveStoreTest, KeysAndEncodingsAreThoseOfExistingSaves) {
    const MissionID mission{PlanetType::MOON, 3};
    // The first seven fields share one dotted text, with false as 0: 1.23.4.0.2.110.11. The last
    // two, true and 2, go under the keys m_793f and m_792n.
    const MissionRecord record{MissionHardType::MEDIUM, 23, 4, false, 2, 110, 11, true, 2};
    Store::SetItemLevel({12, -1}, 5);
    Store::SetItemSpecLevel(2, {12, 3}, 6);
    // A second id part of 0 is left out of the key: {12, 3} gives 44p5fa_12_3_2, but {12, 0} gives
    // 44p5fa_12_2.
    Store::SetItemSpecLevel(2, {12, 0}, 7);
    Store::SetItem_ID_Instance_isAlive({12, 3}, false);
    Store::SetEquipSlot_SelectedItemID(EquipSlotType::SHIELD, {9, 1});
    Store::SetOutfitUnseenState(CustomizationType::FACE, 3, true);
    Store::SetDataForPlanetMission(mission, record);
    Store::SetFakeOpponentDataForLbrd(7, "玩家Rook", 40);
    // Without a name the stored one stays, while the number beside it changes from 40 to 41.
    Store::SetFakeOpponentDataForLbrd(7, std::nullopt, 41);
    Store::SetPVPopponentName(2, "玩家Wren");
    Store::WriteVector3_byID("mptr_1_3", {1, 2, 3});
    // The floats are kept as whole hundredths: 12.345 becomes 1234 and 0.25 becomes 25. NaN turns
    // into 0, and 1e30 stops at the largest int.
    Store::TrackLastBattleResult_set(true, {12.345f, NAN, 0.25f, 1e30f});

    // Keys are spelled out here and not built by the store's code, so a change to their format
    // fails the test; with it, values in existing saves would no longer be found.
    const std::map<std::string, std::string> expected{
        {"44p5ng_12", "5"},
        {"44p5fa_12_3_2", "6"},
        {"44p5fa_12_2", "7"},
        {"id_3d95l_12_3", "-1"},
        {"s_id015_2", "9"},
        {"s_id0155_2", "1"},
        {"c_732d_1_3", "1"},
        {"m_7939_1_3", "1.23.4.0.2.110.11"},
        {"m_793f_1_3", "1"},
        {"m_792n_1_3", "2"},
        {"mn4492n_7", "玩家Rook"},
        {"mn4492a_7", "41"},
        {"km1192n_2", "玩家Wren"},
        {"hf773k_mptr_1_3_x", "1"},
        {"hf773k_mptr_1_3_y", "2"},
        {"hf773k_mptr_1_3_z", "3"},
        {"t_11jl", "0.1.1234.0.25.2147483647"},
    };
    EXPECT_EQ(Everything(), expected);
    EXPECT_EQ(Store::GetDataForPlanetMission(mission), record);
    EXPECT_TRUE(Store::GetItem_ID_Instance_isAlive({12, 4})) << "absent means alive";
}

TEST_F(SaveStoreTest, SumsSaturate) {
    Preferences::SetInt("s_id008", INT_MAX);
    // Adding 10 would pass INT_MAX by 3, so the sum stops there. At the other end, 30 cores plus
    // INT_MIN stop at 0.
    Preferences::SetInt("s_id010", INT_MAX - 7);
    Preferences::SetInt("s_id011cor", 30);
    Store::Init();
    Store::LevelComplete();
    Store::AddGolda(10, false, false);
    Store::AddCores(INT_MIN, false, false);
    EXPECT_EQ(Store::level, INT_MAX);
    EXPECT_EQ(Preferences::GetInt("s_id010"), INT_MAX);
    EXPECT_EQ(Store::cores, 0);

    Store::SetLootBoxesOfTypeQuantity(LootBoxType::ULTRA, INT_MAX);
    Store::AddLootBoxesOfTypeQuantity(LootBoxType::ULTRA, 1);
    EXPECT_EQ(Preferences::GetInt("sid_43505_2"), INT_MAX);
}

// The counters and the tabs' badges hear of a change only when the caller asks for it, and after the sum is
// stored, so that what they then read is the new one.
TEST_F(SaveStoreTest, AChangeIsAnnouncedOnlyWhenAskedAndOnceStored) {
    Store::Init();
    std::vector<std::string> heard;
    // Reads the sum at the moment of the call, so an announcement made before storing would record
    // the old number.
    const auto note = [&](const char* what, const Cached<int>& sum) {
        heard.push_back(fmt::format("{} {}", what, *sum));
    };
    const Subscription coins = Store::goldaToShow.Subscribe([&] { note("coins", Store::golda); });
    const Subscription cores = Store::coresToShow.Subscribe([&] { note("cores", Store::cores); });
    const Subscription badges = Store::badgesToCheck.Subscribe([&](Store::Holding changed) {
        heard.push_back(fmt::format("badges {}", static_cast<int>(changed)));
    });
    // These adds are silent but still count, which is why the first coins heard are 10 and the
    // first cores 4.
    Store::AddGolda(5, false, false);
    Store::AddCores(2, false, false);
    EXPECT_THAT(heard, testing::IsEmpty());

    // The second argument announces to the counter and the third to the badges. Loot boxes take no
    // such flag and do tell the badges.
    Store::AddGolda(5, true, true);
    Store::AddCores(2, true, false);
    Store::AddCores(1, false, true);
    Store::AddLootBoxesOfTypeQuantity(LootBoxType::SIMPLE, 1);
    EXPECT_THAT(heard, testing::ElementsAre("coins 10", "badges 0", "cores 4", "badges 1", "badges 2"));
}

TEST_F(SaveStoreTest, NonsenseReadsAsAbsent) {
    // In turn: a field too few, a field that is no number, a first field beyond the hard types,
    // and a number too large for an int. One bad field voids the whole record.
    for (const char* record : {"1.2.3.4.5.6", "1.2.3.4.5.6.x", "3.2.3.4.5.6.7", "1.2.3.4.5.6.99999999999"}) {
        Preferences::SetText("m_7939_0_0", record);
        EXPECT_FALSE(Store::GetDataForPlanetMission({PlanetType::EARTH, 0})) << record;
    }
    // Leading spaces, empty fields and a trailing dot are passed over, so two numbers remain, as
    // asked for.
    EXPECT_THAT(DecodeRecord(" 2..-15.", 2), testing::Optional(testing::ElementsAre(2, -15)));

    // An unknown planet falls back to EARTH, a negative sum to 0, and text where a number belongs
    // to the starting level, 1.
    Preferences::SetInt("m_7945", 5);
    Preferences::SetInt("s_id010", -4);
    Preferences::SetText("s_id008", "seven");
    Preferences::SetText("m_79578", "9.1.20");
    Store::Init();
    EXPECT_EQ(Store::GetPlanetTypeSelected(), PlanetType::EARTH);
    EXPECT_EQ(Store::golda, 0);
    EXPECT_EQ(Store::level, 1);
    EXPECT_FALSE(Store::GetLastCompleteMissionAndPPrewardData());
    EXPECT_EQ(Preferences::GetText("m_79578"), "") << "cleared even so";
}

// What is taken is gone, what is done once is not done again, and an absent count leaves the caller's.
TEST_F(SaveStoreTest, ReadingTakesAndOnceIsOnce) {
    Store::Init();
    Store::SetLastCompleteMission({PlanetType::ALIEN_1, 4}, 30);
    const auto completed = Store::GetLastCompleteMissionAndPPrewardData();
    ASSERT_TRUE(completed);
    EXPECT_EQ(completed->mission, (MissionID{PlanetType::ALIEN_1, 4}));
    EXPECT_EQ(completed->planetPointsReward, 30);
    EXPECT_FALSE(Store::GetLastCompleteMissionAndPPrewardData());

    Store::TrackLastBattleResult_set(false, {1, 2, 3, 4});
    // A lost battle gives 1, 0 in front, where a won one gives 0, 1; the four floats follow in
    // hundredths. The next read finds nothing and gives six times -1.
    EXPECT_THAT(Store::TrackLastBattleResult_get(), testing::ElementsAre(1, 0, 100, 200, 300, 400));
    EXPECT_EQ(Store::TrackLastBattleResult_get(), std::vector(6, -1));

    Store::AddTrackedLootBoxesOpened(2);
    Store::AddTrackedLootBoxesOpened(3);
    EXPECT_EQ(Store::GetTrackedLootBoxesOpened(), 5);
    EXPECT_EQ(Store::GetTrackedLootBoxesOpened(), 0);

    // Returns the place stored before and keeps the new one; -1 means there was none.
    EXPECT_EQ(Store::RenewPVPprevPlace(70), -1);
    EXPECT_EQ(Store::RenewPVPprevPlace(60), 70);

    Store::WriteBannerActivated();
    const int banner = Preferences::GetInt("s_id8944");
    Store::WriteBannerActivated();
    EXPECT_EQ(Preferences::GetInt("s_id8944"), banner);
    EXPECT_GE(banner, 3);
    EXPECT_LT(banner, 100000);

    // The stage stops at 2 however often it is called, in the cached value and in the stored one
    // alike.
    for (int call = 0; call < 4; ++call) {
        Store::AddTutorialLootBoxStage();
    }
    EXPECT_EQ(Store::tutorialLootBoxStage, 2);
    EXPECT_EQ(Preferences::GetInt("s_id02t"), 2);

    int timesUsed = 9;
    // With true the count is read into timesUsed, and with false it is stored from it.
    Store::EnemyTimesUsed_sync(5, timesUsed, true);
    EXPECT_EQ(timesUsed, 9) << "nothing stored yet";
    Store::EnemyTimesUsed_sync(5, timesUsed, false);
    timesUsed = 0;
    Store::EnemyTimesUsed_sync(5, timesUsed, true);
    EXPECT_EQ(timesUsed, 9);

    // Written past the store, so the cached golda stays at 0 unless Init loads it anew.
    Preferences::SetInt("s_id010", 500);
    Store::Init();
    EXPECT_EQ(Store::golda, 0) << "a second start of the store reads nothing again";
}

TEST_F(SaveStoreTest, ALongNameIsCutBetweenCharacters) {
    // The limit is 35 UTF-16 units. With 33 letters, two more characters fit. In the second case
    // the robot would need units 35 and 36, so it goes entirely and 34 units remain, not half a
    // surrogate pair.
    const std::string most(33, 'a');
    EXPECT_EQ(CutPlayerName(most + "玩家们"), most + "玩家");
    EXPECT_EQ(CutPlayerName(most + "玩🤖"), most + "玩") << "the robot takes two units";
}

} // namespace
} // namespace game
