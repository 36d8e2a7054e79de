/*
 * Plays fights to a win or a loss and checks what the end panels offer, pay and report. Win and
 * Lose bring the fight to its panel, short scripts decide how the next video behaves and tap the
 * buttons, and the tests then read the stored currencies, the revive count and the game state. The
 * loss panel counts down while all this goes on, so many waits are chosen to land on a certain
 * digit.
 */
#include "engine/ui/Text.h"
#include "game/battle/QuietFightTest.h"
#include "game/battle/level_end/MenuGamover_Win.h"
#include "game/battle/level_end/ReviveTimer.h"
#include "game/battle/level_end/RewardMultiplier.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/flow/states/GSt_lvlComplete.h"
#include "game/player/PlayerController.h"
#include "game/publishing/GameCtrl.h"
#include "game/publishing/sdk/AndroidBridge.h"
#include "playtest/Targets.h"

namespace game {
namespace {

using Store = PlayerPrefsController;
using enum GameStateType;
using testing::Contains;
using testing::HasSubstr;

class LevelEndTest : public QuietFightTest {
protected:
    // Returns once the dial is reached, which is well before the choice to decline: that one is
    // still missing 1.5 s later.
    void Win() {
        BeginFight();
        EnemyController::inst->DealDamage(1000, false, -1);
        driver.Until("dial");
    }

    // Returns as the timer starts to rise.
    void Lose() {
        BeginFight();
        PlayerController::inst->DealDamage(1000, 1000, DamageType::HARD);
        driver.WaitUntil([] { return At("timer").IsActive(); }, "the timer");
    }

    static std::string Digit() { return At("timer", "digit").Require<Text>().GetText(); }
};

TEST(RewardMultiplierRules, ABoundaryBelongsToTheBoardBelowIt) {
    // An angle on a boundary counts for the lower board: -9.5 is still board 2 and -9.4 already 3,
    // while 9.5 stays on 3.
    for (const auto& [angle, board] : {std::pair{-37.5f, 0}, {-9.5f, 2}, {-9.4f, 3}, {9.5f, 3}, {37.5f, 6}}) {
        EXPECT_EQ(RewardMultiplier::BoardAt(angle), board) << angle;
    }
}

TEST_F(LevelEndTest, AVideoPaysWhatTheNeedleStopsAt) {
    Win();
    Play("wait 1\n video skip\n tap videoButton\n wait 1");
    // A skipped video adds nothing to the win's own 100 and leaves the panel open, so the button
    // can be tapped again.
    EXPECT_EQ(Store::golda, 100);
    EXPECT_THAT(driver.Misfits(), testing::IsEmpty());

    Play("video watch\n tap videoButton\n wait 3.2");
    // The angle is read while the panel still stands. The multiplied sum replaces the win's 100
    // and is not added to it: a multiplier of 3 would leave 300.
    const int board = RewardMultiplier::BoardAt(Tween::GetRotation(At("needle")).z);
    AwaitState(PREPARE);
    EXPECT_EQ(Store::golda, 100 * RewardMultiplier::Multipliers[board]);
}

// Each end screen offers its video only while one is ready, and puts all of its pieces away at once.
TEST_F(LevelEndTest, AVideoButtonComesOnlyWhileAVideoIsReady) {
    Play("video none");
    Win();
    RewardMultiplier& multiplier = At("menuGamoverWin").Require<RewardMultiplier>();
    EXPECT_FALSE(At("multiplyOffer").IsActive());
    Play("video watch");
    // Enabling asks anew whether a video is ready, so the offer can appear without another fight.
    multiplier.SetEnabled(true);
    EXPECT_TRUE(At("multiplyOffer").IsActive());
    multiplier.SetEnabled(false);
    EXPECT_FALSE(At("dial").IsActive());
    EXPECT_FALSE(At("multiplyOffer").IsActive());
}

TEST_F(LevelEndTest, TheReviveVideoComesOnlyWhileAVideoIsReady) {
    Play("video none");
    Lose();
    ReviveTimer& timer = At("menuGamoverFail").Require<ReviveTimer>();
    EXPECT_FALSE(At("reviveOffer").IsActive());
    // The offer for cores does not depend on a video.
    EXPECT_TRUE(At("coresOffer").IsActive());
    Play("video watch");
    timer.SetEnabled(true);
    EXPECT_TRUE(At("reviveOffer").IsActive());
    timer.SetEnabled(false);
    for (const char* piece : {"timer", "coresOffer", "reviveOffer"}) {
        EXPECT_FALSE(At(piece).IsActive()) << piece;
    }
}

TEST_F(LevelEndTest, AClosedChoiceTakesNoPress) {
    Win();
    driver.Wait(2);
    // Without this the next check could pass merely because the button had not come up yet.
    ASSERT_TRUE(driver.Sees("放弃"));
    MenuGamover_Win::inst->Deact();
    EXPECT_FALSE(driver.Sees("放弃"));
    Play("video watch\n tap videoButton\n wait 3.5");
    EXPECT_EQ(Store::golda, 100) << "the video was not even opened";
}

TEST_F(LevelEndTest, DecliningComesLateAndPaysOnce) {
    Play("video none");
    Win();
    driver.Wait(1.5f);
    EXPECT_FALSE(driver.Sees("放弃"));
    EXPECT_FALSE(driver.Sees("videoButton"));

    // The choice is there 2.1 s after the win. The second tap on it must not pay again, so the sum
    // stays at 100.
    Play("wait 0.6\n calls\n tap 放弃\n tap 放弃");
    EXPECT_THAT(driver.TakeCalls(), Contains(HasSubstr("level_fail")));
    AwaitState(PREPARE);
    EXPECT_EQ(Store::golda, 100);
}

TEST_F(LevelEndTest, TheCountRunsDownAndGivesUp) {
    Lose();
    driver.Wait(1);
    // One second after the timer began to rise the count still shows 5, and from then on a digit
    // goes by each second.
    for (const char* digit : {"5", "4", "3", "2"}) {
        EXPECT_EQ(Digit(), digit);
        driver.Wait(1);
    }
    EXPECT_THAT(driver.Misfits(), testing::IsEmpty());
    driver.Wait(0.7f);
    // The 0 stands for a moment with nothing paid yet; giving up, and the 25 that come with it,
    // follow within the next 0.4 s.
    EXPECT_EQ(Digit(), "0");
    EXPECT_EQ(Store::golda, 0);
    driver.Wait(0.4f);
    EXPECT_EQ(Store::golda, 25);
    driver.Until("修理");
}

// A player who keeps tapping the fight's buttons as the fight is lost, on until the panel has stood a second,
// buys no revive, whatever comes up under the finger.
TEST_F(LevelEndTest, TapsWhereTheFightsButtonsWereBuyNothing) {
    Store::AddCores(10, true, false);
    BeginFight();
    // The places are noted while the fight's buttons are up, because after the loss the same spots
    // lie under whatever the panel puts there.
    std::vector<Vec2> places;
    for (const char* button : {"attackRight", "attackLeft", "block", "dodgeLeft", "dodgeRight"}) {
        if (tools::IsTargetVisible(button)) {
            places.push_back(tools::LocateTarget(button));
        }
    }
    PlayerController::inst->DealDamage(1000, 1000, DamageType::HARD);
    for (const double lost = Time::Now(); Time::Now() < lost + 3.4;) {
        for (const Vec2& place : places) {
            driver.PressAt(place);
            driver.Release();
        }
    }
    // 10 cores are exactly one revive's price, so a single accepted tap would have taken them all.
    EXPECT_EQ(Store::cores, 10);
    EXPECT_EQ(*NX::GameCtrl::revice, 0);
}

TEST_F(LevelEndTest, ExactlyThePriceInCoresRevivesOnce) {
    Store::AddCores(10, true, false);
    Lose();
    Play("wait 1.5\n tap coresButton");
    EXPECT_EQ(Store::cores, 0);
    EXPECT_EQ(*NX::GameCtrl::revice, 1);
    AwaitState(ACTIVE);
    driver.Wait(4);
    // A count still running behind the fight would give itself away by paying its 25.
    EXPECT_EQ(Store::golda, 0) << "the count has ended with the panel";
}

TEST_F(LevelEndTest, TheNextFightReportsOnlyItsOwnRevives) {
    Store::AddCores(10, true, false);
    Lose();
    Play("wait 1.5\n tap coresButton");
    AwaitState(ACTIVE);
    EnemyController::inst->DealDamage(1000, false, -1);
    EXPECT_THAT(Play("until 胜利了！\n calls"), HasSubstr("IsWin: 1, Revice: 1"));

    GSt_lvlComplete::inst->OnButtonNextPressed(-1);
    AwaitState(PREPARE);
    BeginFight();
    PlayerController::inst->DealDamage(1000, 1000, DamageType::HARD);
    // The first fight reported one revive. This one had none, so the number must start again from
    // 0 with each fight.
    EXPECT_THAT(Play("until 失败！\n calls"), HasSubstr("IsWin: 0, Revice: 0"));
}

TEST_F(LevelEndTest, OnlyAWatchedVideoRevivesEvenInTheLastMoment) {
    Lose();
    Play("wait 1.5\n video skip\n tap videoButton");
    driver.WaitUntil([] { return Digit() == "0"; }, "the end of the count");
    EXPECT_EQ(tools::CurrentState(), LEVEL_LOST);

    // The tap comes while the count already shows 0, just before it gives up, and a watched video
    // must still win over that.
    Play("video watch\n tap videoButton");
    AwaitState(ACTIVE);
    EXPECT_EQ(Store::golda, 0);
}

TEST_F(LevelEndTest, AVideoThatEndsAfterThePanelHasGoneRevivesNobody) {
    Store::AddCores(10, true, false);
    Lose();
    // With no answer to openAd the video stays open while the cores buy the revive. Its result is
    // posted by hand further down, when the panel has gone.
    driver.Bridge().DefineAnswer(Zq::AndroidBridge::BRIDGE_CLASS, "openAd", {});
    Play("wait 1.5\n tap videoButton\n tap coresButton");
    AwaitState(ACTIVE);
    driver.Bridge().Post("ADManager", "VideoCallBack", R"({"adName":"level_fail_qrtb","adResult":0})");
    driver.Wait(1);
    EXPECT_EQ(NX::GameCtrl::levelTimes(), 1);
    // The one revive is the one paid with cores; the late result adds no second.
    EXPECT_EQ(*NX::GameCtrl::revice, 1);
    EXPECT_EQ(tools::CurrentState(), ACTIVE);
}

TEST_F(LevelEndTest, ACountThatIsHeldBeforeItStartsWaits) {
    Lose();
    ReviveTimer& timer = At("menuGamoverFail").Require<ReviveTimer>();
    timer.ShowPaused(true);
    // Long enough for the entire count, which gives up and pays about 6 s after the timer appears.
    driver.Wait(8);
    EXPECT_TRUE(driver.Sees("II"));
    EXPECT_EQ(Store::golda, 0);

    timer.ShowPaused(false);
    // The count is at 4 after 1.5 s, so it began from 5 on release and lost nothing while it was
    // held.
    driver.Wait(1.5f);
    EXPECT_TRUE(driver.Sees("4"));
}

} // namespace
} // namespace game
