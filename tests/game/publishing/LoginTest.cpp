/*
 * Walks through the login, the boot with its configuration, and the exit, settings and tool
 * panels. LoginTest begins in the start scene and PanelsTest in the game scene, while the boot and
 * report tests use PublishingTest directly. Steps written as text work the screen, Receive hands
 * in the answers, and the outcome is read from the log, the stored preferences and the recorded
 * calls. Silence comes before a request that the test wants to answer itself.
 */
#include "PublishingTest.h"
#include "engine/platform/Device.h"
#include "game/core/TimeScaleHandler.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/flow/Game.h"
#include "game/publishing/GameCtrl.h"
#include "game/publishing/GameTest.h"
#include "game/publishing/boot/GameBoot.h"
#include "game/publishing/exit/SettingEixtManager.h"
#include "game/publishing/login/MyZQManager.h"
#include "game/publishing/login/Wechat.h"

namespace game {
namespace {

using namespace testing;

constexpr const char* TICK_FIRST = "请先勾选用户协议与隐私政策";

class LoginTest : public PublishingTest {
protected:
    LoginTest() : PublishingTest(START_SCENE) {}

    void AwaitGame() {
        driver.WaitUntil([] { return Scene::CurrentName() == GAME_SCENE; }, "the game scene", 0.3f);
    }
};

TEST_F(LoginTest, AGuestAgreesOnceAndIsNeverAskedAgain) {
    Play("wait 1\nfits\ntap guestLogin\nwait 1\ntap guestLogin");
    EXPECT_TRUE(driver.Sees(TICK_FIRST));
    driver.Wait(0.5f);
    EXPECT_FALSE(driver.Sees(TICK_FIRST));

    Play("tap agreementLink\nwait 0.4\nfits\ntap understood\ntap privacyLink\nwait 0.4\nfits\nback");
    // A back key has already closed the privacy text, so this one reaches the login scene itself,
    // which logs it, and the login goes on.
    Play("back\nwait 0.1");
    EXPECT_THAT(log, HasSubstr("按返回键 - 游戏内退出"));
    Play("tap agree\ntap guestLogin");
    AwaitGame();
    EXPECT_THAT(Calls("app_"),
                ElementsAre(HasSubstr("loading_show"), HasSubstr("loading_show"), HasSubstr("home_show")));
    EXPECT_THAT(log, HasSubstr(R"(uses {"channel":"def")"));
    // The back key in the login scene has cost the game neither its exit panel nor its settings.
    Play(
        "back\nuntil confirmExit 1\ntap cancelExit\ntap optionsCog\nwait 0.5\ntap optionsCog\nuntil "
        "closeSettings 1");

    driver.Restart();
    EXPECT_FALSE(driver.Sees("guestLogin"));
    AwaitGame();
}

TEST_F(LoginTest, AFailedLoginStoresNothingAndCanBeTriedAgain) {
    Silence("gameSystemLogin");
    Play("wait 1\ntap agree");
    // A refusal, a body that is not JSON and a player without a loginId all have to end as the
    // same failure with nothing stored.
    for (const char* answer :
         {"login#false#{}", "login#true#<html>", R"(login#true#{"body":{"player":{}}})"}) {
        // The second tap falls while the first login is still unanswered and must not send another
        // request.
        Play("tap guestLogin\ntap guestLogin");
        EXPECT_THAT(Calls("gameSystemLogin"),
                    ElementsAre(R"(gameSystemLogin("", "", "", 0, 0, 0, 0, "", "", "", ""))"));
        Receive("CoreManager", "ReportUserDataCallBack", answer);
        // The wait lets the message go, or the next round would see this one and pass too early.
        Play("until 登录失败 0.5\nwait 1.6");
        EXPECT_FALSE(Preferences::Has("ZqLoginId")) << answer;
    }
    Play("network off\ntap guestLogin");
    Receive("CoreManager", "ReportUserDataCallBack", "login#false#");
    Play("until 登录失败，请检查网络 0.5\ntap guestLogin");
    // The id has 14 digits, far more than 32 bits hold, and must be stored digit for digit.
    Receive("CoreManager", "ReportUserDataCallBack",
            R"(login#true#{"body":{"player":{"loginId":90071992547409}}})");
    EXPECT_EQ(Preferences::GetText("ZqLoginId"), "90071992547409");
}

TEST_F(LoginTest, TheAccountIdIsNeverLogged) {
    constexpr const char* ID = "90071992547409";
    Silence("gameSystemLogin");
    Play("wait 1\ntap agree\ntap guestLogin");
    Receive("CoreManager", "ReportUserDataCallBack",
            fmt::format(R"(login#true#{{"body":{{"player":{{"loginId":{},"itemList":[]}}}}}})", ID));
    AwaitGame();
    // Stops the test if the id did not arrive, since its absence from the log would then prove
    // nothing.
    ASSERT_EQ(Preferences::GetText("ZqLoginId"), ID);
    // The restart brings in the stored id, and the report below gets it back in its answer, so
    // both of these paths are held to the same silence as the login.
    driver.Restart();
    AwaitGame();
    NX::MyZQManager::GameSystemReport(R"({"gold":1})");
    Receive("CoreManager", "ReportUserDataCallBack", fmt::format("report#true#{{\"loginId\":{}}}", ID));
    driver.Step();
    EXPECT_THAT(log, Not(HasSubstr(ID)));
}

TEST_F(LoginTest, ASocialLoginKeepsItsAccountAndTokenOutOfTheLogAndTheSave) {
    NX::GameCtrl::ShowWxInfos = true;
    Preferences::SetText("wx_nike_name", "old name");
    Silence("getUserInfo");
    Play("wait 1\ntap agree\ntap socialLogin");
    // Here the flag follows the JSON, the other way round from login#true#. The new nickname goes
    // out with the login but does not replace the stored one, while headimgUrl is stored.
    Receive("SocialManager", "GetUserInfoCallBack",
            R"({"openid":"open-7","accesstoken":"secret","nickname":"new","headimgUrl":"head"}#true)");
    driver.Step();
    EXPECT_THAT(Calls("gameSystemLogin"), ElementsAre(EndsWith(R"(1, "", "open-7", "new", "head"))")));
    EXPECT_EQ(Preferences::GetText("wx_nike_name"), "old name");
    EXPECT_EQ(Preferences::GetText("Zq_wx_icon"), "head");

    NX::Wechat::onWechatGetUserInfo(true, NX::WechatUserInfo{"open-7", "secret"});
    driver.Reopen();
    EXPECT_TRUE(NX::Wechat::isLogined());
    EXPECT_FALSE(Preferences::Has("wechat_userinfo"));
    EXPECT_THAT(log, Not(HasSubstr("secret")));
    EXPECT_THAT(log, Not(HasSubstr("open-7")));
}

TEST_F(PublishingTest, AReportIsSentAtMostSixTimes) {
    Silence("gameSystemReport");
    driver.Boot();
    NX::MyZQManager::GameSystemReport("items");
    // Nine refusals are offered, more than needed: the first sending and five repeats make six,
    // and no refusal after that brings another.
    for (int i = 0; i < 9; ++i) {
        Receive("CoreManager", "ReportUserDataCallBack", "report#false#busy");
    }
    EXPECT_THAT(Calls("gameSystemReport"), SizeIs(6));
}

TEST_F(PublishingTest, TheBootEndsWhateverTheConfigurationSays) {
    // A channel takes the entry with exactly its name, else def: oppo_b passes over null and oppo.
    // For a, the second of its two entries supplies skipAd, and the def after them does not undo
    // it. A blank channel matches nothing, and broken, mistyped or extremely deep JSON leaves the
    // switches off without stopping the boot.
    const struct {
        std::string channel;
        std::string file;
        bool skipsVideos;
    } cases[] = {
        {"desktop", "", false},
        {"desktop", R"({"configs":[{"channel":"def","skipAd":true})", false},
        {"desktop", R"({"configs":7})", false},
        {"oppo_b", R"({"configs":[null,{"channel":"oppo"},{"channel":"def","skipAd":true,"new":1}]})", true},
        {"a", R"({"configs":[{"channel":"a"},{"channel":"a","skipAd":true},{"channel":"def"}]})", true},
        {" ", R"({"configs":[{"channel":" ","skipAd":true}]})", false},
        {"mi_xiaomi", R"({"configs":[{"channel":"def"}]})", false},
        {"desktop", R"({"configs":)" + std::string(100000, '[') + std::string(100000, ']') + "}", false},
    };
    for (const auto& [channel, file, skipsVideos] : cases) {
        SCOPED_TRACE(file);
        driver.Restart();
        driver.Bridge().DefineAnswer(SDK, "getChannel", channel);
        int boots = 0;
        NX::GameBoot::LoadGame([&] { ++boots; });
        NX::GameBoot::onLoadedGameConfig(file);
        driver.Step(3);
        // No frame follows this call, so with the configuration in, LoadGame has to run its
        // callback at once.
        NX::GameBoot::LoadGame([&] { ++boots; });
        EXPECT_EQ(boots, 2);
        EXPECT_EQ(*NX::GameTest::isSkipVideoAd, skipsVideos);
        EXPECT_EQ(*NX::GameCtrl::isOppoChanel, channel == "oppo_b");
        EXPECT_EQ(*NX::GameCtrl::isXiaomiChanel, channel == "mi_xiaomi");
        EXPECT_FALSE(NX::GameTest::isEnabled());
    }
}

TEST_F(PublishingTest, EachSwitchOfTheConfigurationTurnsOnItsOwn) {
    using NX::GameTest;
    // Same order as the switches read back below: the key at index on must turn on the switch at
    // that index and leave the other four off.
    const std::array keys{"tool", "skipAd", "skipPlaqueAd", "skipBanner", "skipLoadmsg"};
    for (size_t on = 0; on < keys.size(); ++on) {
        driver.Restart();
        NX::GameBoot::onLoadedGameConfig(
            fmt::format(R"({{"configs":[{{"channel":"def","{}":true}}]}})", keys[on]));
        const std::array switches{GameTest::isEnabled(), *GameTest::isSkipVideoAd, *GameTest::isSkipPlaqueAd,
                                  *GameTest::skipBanner, *GameTest::skipLoadmsg};
        for (size_t i = 0; i < switches.size(); ++i) {
            EXPECT_EQ(switches[i], i == on) << keys[on];
        }
    }
}

class PanelsTest : public PublishingTest {
protected:
    PanelsTest() : PublishingTest(GAME_SCENE) {}
};

TEST_F(PanelsTest, TheExitPanelFreezesTheGameAndKeepsEveryPress) {
    driver.Wait(1);
    // Half speed differs from both 0 and 1, which shows that cancelling restores the earlier scale
    // and not simply 1.
    Time::SetScale(0.5f);
    Play("back\nback\nwait 0.4\nfits");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(driver.Buttons(), UnorderedElementsAre(EndsWith("confirmExit"), EndsWith("cancelExit")));
    driver.Tap("cancelExit");
    EXPECT_EQ(Time::Scale(), 0.5f);

    // Slow motion that ends behind the panel neither thaws the game nor comes back.
    driver.Back();
    TimeScaleHandler::SetTimeScale(1);
    driver.Wait(0.4f);
    EXPECT_EQ(Time::Scale(), 0);
    driver.Tap("cancelExit");
    EXPECT_EQ(Time::Scale(), 1);

    // The test does not save this itself, so it is found after reopening only if quitting through
    // the panel writes it out.
    Preferences::SetInt("unflushed", 1);
    Play("back\nwait 0.4\ntap confirmExit");
    EXPECT_TRUE(Device::IsQuitRequested());
    driver.Reopen();
    EXPECT_TRUE(Preferences::Has("unflushed"));
}

TEST_F(PanelsTest, TheExitPanelCoversTheSettingsUntilItIsClosed) {
    driver.Wait(1);
    NX::SettingEixtManager::inst->ShowOrHideSetting(true);
    Play("wait 0.6\nback\nwait 0.4");
    EXPECT_THAT(driver.Buttons(), UnorderedElementsAre(EndsWith("confirmExit"), EndsWith("cancelExit")));
    Play("tap cancelExit\ntap closeSettings\nwait 0.4");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PanelsTest, TheSdksOwnExitDialogTakesThePanelsPlace) {
    driver.Wait(1);
    driver.Bridge().DefineAnswer(SDK, "isSupportExit", true);
    driver.TakeCalls();
    Play("back\nwait 0.4\nback\nwait 0.4");
    EXPECT_THAT(Calls("openExitGame"), SizeIs(2));
    EXPECT_FALSE(driver.Sees("confirmExit"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PanelsTest, TheToolsAddWhatIsTypedAndSwitchTheAdsOnClosing) {
    NX::GameTest::SetEnabled(true);
    driver.Wait(1);
    const int coins = PlayerPrefsController::golda;
    const int cores = PlayerPrefsController::cores;
    NX::SettingEixtManager::inst->ShowOrHideSetting(true);
    Play("wait 0.6\ntap toolGo\nwait 0.4");
    Play("tap GoldAmount\ntype 250\ntap addGold\ntap DiamondAmount\ntype 7\ntap addDiamond");
    // Text that is no number adds nothing, so cores stay 7 up. The ads toggle changes its label at
    // once but the real switch only on closing the tools.
    Play("tap DiamondAmount\ntype x\ntap addDiamond\ntap toggleAds");
    EXPECT_EQ(PlayerPrefsController::golda - coins, 250);
    EXPECT_EQ(PlayerPrefsController::cores - cores, 7);
    EXPECT_TRUE(driver.Sees("当前的广告状态为关"));
    EXPECT_FALSE(*NX::GameTest::isSkipVideoAd);
    driver.Tap("closeTools");
    EXPECT_TRUE(*NX::GameTest::isSkipVideoAd);

    // The dialog takes eight taps close together. Seven taps followed by a pause of 1.1 s lose
    // their count, so it opens on tap 15 and not on tap 8.
    for (int tap = 1; tap <= 15; ++tap) {
        driver.Tap("screenDebugZone");
        EXPECT_THAT(Calls("screenDebugDialog"), SizeIs(tap == 15 ? 1 : 0)) << tap;
        driver.Wait(tap == 7 ? 1.1f : 0);
    }
}

} // namespace

} // namespace game
