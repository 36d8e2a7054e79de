/*
 * Checks how coins, medals and cores are worded, rolled, flown in and counted. The rules are
 * tested as plain functions. The effects are started in a quiet fight and read at set times,
 * because the counters follow the landing rewards and not the moment of the gain.
 */
#include <climits>

#include "game/battle/QuietFightTest.h"
#include "game/battle/currency/CoreItemsController.h"
#include "game/battle/currency/EarnedMedalsEffect.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/currency/CompactAmount.h"
#include "game/ui/currency/CoresGUI.h"
#include "game/ui/currency/EarnedCoinsEffect.h"
#include "game/ui/currency/GoldaGUI.h"

namespace game {
namespace {

using CurrencyTest = QuietFightTest;

TEST(CurrencyRules, AmountsAreCutNeverRounded) {
    // 1999 gives "1.9k" and not "2.0k": digits past the first decimal are dropped.
    const std::pair<int, const char*> cases[] = {{999, "999"},       {1000, "1.0k"},      {1999, "1.9k"},
                                                 {123456, "123.4k"}, {1234567, "1.2M"},   {INT_MAX, "2.1B:)"},
                                                 {-1234, "-1.2k"},   {-1000000000, "LOL"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(CompactAmount(amount), text);
    }
}

TEST(CurrencyRules, DropChancesRoundToEvenWithinTheirLimits) {
    // The chance is 50 times the multiplier. 37.5 goes up to 38 and 62.5 down to 62, both to the
    // even neighbour, while 0 is raised to 20 and 100 lowered to 80.
    for (const auto& [multiplier, chance] : {std::pair{0.0f, 20}, {0.75f, 38}, {1.25f, 62}, {2.0f, 80}}) {
        EXPECT_EQ(CoreItemsController::DropChance(multiplier), chance);
    }
    // The rolls sit on the edges of the bands: 9 still gives 5, 10 to 39 give 3, and 40 gives 1.
    for (const auto& [roll, size] : {std::pair{9, 5}, {10, 3}, {39, 3}, {40, 1}}) {
        EXPECT_EQ(CoreItemsController::DropSize(roll), size);
    }
}

TEST_F(CurrencyTest, ABurstCountsUpAndCompletesJustBeforeItsLastShare) {
    int shownAtCompletion = 0;
    EarnedCoinsEffect::inst->Play([&] { shownAtCompletion = GoldaGUI::inst->Displayed(); }, 100, 45, true);
    driver.Wait(1.3f);
    EXPECT_EQ(GoldaGUI::inst->Displayed(), 0) << "nothing has landed";
    driver.Wait(0.9f);
    // The count runs from 100 to 145, and the callback comes while the last share of 7 is still
    // missing.
    EXPECT_EQ(shownAtCompletion, 138);
    EXPECT_EQ(GoldaGUI::inst->Displayed(), 145);
}

TEST_F(CurrencyTest, AnInterruptedBurstIsForgottenAndTheCounterNeverOverflows) {
    EarnedCoinsEffect::inst->Play([] { ADD_FAILURE() << "the first burst completed"; }, 0, 1000, false);
    driver.Wait(1.7f);
    // Starts before the first burst is done, whose callback must then not run. 400 on top of
    // INT_MAX - 10 has to stop at INT_MAX instead of wrapping round.
    EarnedCoinsEffect::inst->Play({}, INT_MAX - 10, 400, false);
    driver.Wait(2.2f);
    EXPECT_EQ(GoldaGUI::inst->Displayed(), INT_MAX);
}

TEST_F(CurrencyTest, AMedalBurstOfAnySizeCompletesOnce) {
    // Zero and negative amounts fly nothing but still complete, and 250 is held to 100 flying
    // medals.
    for (const auto& [medals, flying] : {std::pair{0, 0}, {-3, 0}, {7, 7}, {250, 100}}) {
        int completions = 0;
        EarnedMedalsEffect::inst->Play(10, medals, [&] { ++completions; },
                                       {[] { return Vec3(); }, [](int) {}});
        EXPECT_EQ(std::ssize(At("earnedMedals").GetAllInChildren<FlyingReward>()), flying);
        driver.Wait(2);
        EXPECT_EQ(completions, 1) << medals;
    }
}

TEST_F(CurrencyTest, DroppedCoresAreSavedAtOnceAndCountedAsTheyArrive) {
    BeginFight();
    CoreItemsController::inst->TryCollectCore({0, 3, 8}, 1, true);
    // Read before any time passes: the save has all 10 cores while the counter still waits for the
    // first to land.
    EXPECT_EQ(PlayerPrefsController::cores, 10);
    driver.Wait(1.5f);
    EXPECT_EQ(CoresGUI::inst->Displayed(), 1);
    driver.Wait(0.4f);
    EXPECT_EQ(CoresGUI::inst->Displayed(), 3);

    // Spending refreshes the counter, which then holds the cores still in the air.
    PlayerPrefsController::AddCores(-4, true, false);
    driver.Wait(2);
    // 10 saved less 4 spent; the cores that land afterwards must not be added a second time.
    EXPECT_EQ(CoresGUI::inst->Displayed(), 6);

    CoreItemsController::inst->CollectCore({0, 3, 8}, 5);
    EXPECT_EQ(At("coreDrops").ChildCount(), 10) << "the pickups are used again";
}

} // namespace
} // namespace game
