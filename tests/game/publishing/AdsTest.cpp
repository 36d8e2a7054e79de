/*
 * Drives ads through the game's own entry points and checks what the handlers hear, what the SDK
 * is asked and whether the game is held. Handlers made by Note append words to one string, which
 * Heard hands over and empties, so a check sees only what came since the last one. Calls gives the
 * requests sent to the SDK, and Receive feeds in answers as the SDK would. The first fixture works
 * on small scenes built from text, while the later ones run the whole game and count the native
 * ads drawn over its screens.
 */
#include "PublishingTest.h"
#include "engine/audio/Audio.h"
#include "engine/data/Content.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/enemy/EnemyController.h"
#include "game/menus/vip/VipPack.h"
#include "game/publishing/GameCtrl.h"
#include "game/publishing/GameTest.h"
#include "game/publishing/ads/AD.h"
#include "game/publishing/ads/NativeAds.h"
#include "game/publishing/exit/SettingEixtManager.h"
#include "game/publishing/sdk/PayManager.h"
#include "game/publishing/sdk/ads/ADManager.h"
#include "game/pvp/tournament/MedalTournament.h"
#include "game/worldmap/patrol/PatrolScreen.h"

namespace game {
namespace {

using namespace testing;
using NX::AD;
using NX::NativeAds;

class AdsTest : public PublishingTest {
protected:
    AdsTest() { driver.Boot(); }

    engine::Action Note(const std::string& word) {
        return [this, word] { heard += word + ' '; };
    }

    void OpenVideo() {
        AD::OpenVideo("gift_qrtb", Note("played"), Note("failed"), Note("notReady"), Note("completed"));
    }
    std::string Heard() { return std::exchange(heard, {}); }

    Node& Add(const std::string& yaml) {
        // The counter gives each snippet a name of its own, test/node1, test/node2 and so on, so a
        // later Define does not replace an earlier one.
        const std::string name = fmt::format("test/node{}", ++added);
        Content::Define(name, yaml);
        return Scene::Instantiate(name);
    }

    std::string heard;
    int added = 0;
};

TEST_F(AdsTest, AVideoHoldsTheGameAndPaysOnlyWhenWatchedToItsEnd) {
    const double start = Time::Now();
    OpenVideo();
    OpenVideo();
    // The check at 2.8 s falls before the end of the video, the one 0.3 s later after it.
    // Time::Now still equals start at the first, as the video holds the game clock.
    Play("wait 2.8\nfits");
    EXPECT_TRUE(Audio::IsPaused());
    EXPECT_EQ(Time::Now(), start);
    EXPECT_EQ(Heard(), "");
    driver.Wait(0.3f);
    EXPECT_EQ(Heard(), "played completed ");
    EXPECT_FALSE(Audio::IsPaused());

    for (const char* leaving : {"tap closeAd", "back"}) {
        OpenVideo();
        Play(fmt::format("wait 1\n{}\nwait 0.1", leaving));
        EXPECT_EQ(Heard(), "failed completed ");
        EXPECT_FALSE(Audio::IsPaused());
    }
    Play("video none");
    OpenVideo();
    driver.Step();
    EXPECT_EQ(Heard(), "notReady completed ");

    driver.Restart();
    EXPECT_EQ(NX::GameCtrl::levelTimes(), 1);
}

TEST_F(AdsTest, ASkippedVideoPaysOnceAtTheEndOfTheFrameAndBeforeItIsCounted) {
    NX::GameTest::isSkipVideoAd = true;
    // The handler writes down the count as it finds it, so hearing 0 proves that it runs before
    // the video is counted as 1.
    AD::OpenVideo("gift_qrtb", [&] { heard += std::to_string(NX::GameCtrl::levelTimes()); });
    OpenVideo(); // Between the result and its handlers.
    EXPECT_EQ(Heard(), "");
    driver.Step();
    EXPECT_EQ(Heard(), "0");
    EXPECT_EQ(NX::GameCtrl::levelTimes(), 1);
    EXPECT_THAT(Calls("openAd"), IsEmpty());
}

TEST_F(AdsTest, AListenerThatLeavesOrThrowsDoesNotSilenceTheOthers) {
    const auto listen = [](std::function<void(const std::string&)> handler) {
        AD::Listener listener = std::make_shared<const decltype(handler)>(std::move(handler));
        AD::RegEventVideoPlayed(listener);
        return listener;
    };
    // Captured by reference because the handler needs the very pointer it was registered with,
    // which exists only once listen has returned. The variable must therefore outlive the videos
    // opened below.
    AD::Listener once = listen([&](const std::string&) {
        heard += "once ";
        AD::UnRegEventVideoPlayed(once);
    });
    listen([](const std::string&) { throw std::runtime_error("broken"); });
    // listen has registered this one already, so this is a second registration of the same
    // pointer; the name is still heard once per video.
    AD::RegEventVideoPlayed(listen([&](const std::string& adName) { heard += adName + ' '; }));

    NX::GameTest::isSkipVideoAd = true;
    // The first video reaches the once listener, which takes itself off during the call, and the
    // second no longer does. In both, the video's own handler comes before the listeners and
    // completed after them.
    for (const char* expected : {"played once gift_qrtb completed ", "played gift_qrtb completed "}) {
        OpenVideo();
        driver.Step();
        EXPECT_EQ(Heard(), expected);
    }
    EXPECT_THAT(log, HasSubstr("eventVideoPlayed EXCPTION : broken"));
}

TEST_F(AdsTest, OnlyAWellFormedResultForItsPositionEndsAVideo) {
    Silence("openAd");
    // A missing adResult reads as failed and an unknown 5 as not ready. A msg of ##### gets the
    // answer dropped while #### passes; another position's name, JSON without its closing brace
    // and a blank are dropped too.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"adName":"gift_qrtb"})", "failed completed "},
        {R"({"adName":"gift_qrtb","adResult":5})", "notReady completed "},
        {R"({"adName":"gift_qrtb","adResult":0,"msg":"#####"})", ""},
        {R"({"adName":"box_qrtb","adResult":0})", ""},
        {R"({"adName":"gift_qrtb","adResult":0)", ""},
        {" ", ""},
        {R"({"adName":"gift_qrtb","adResult":0,"msg":"####"})", "played completed "},
    };
    for (const auto& [payload, handlers] : cases) {
        // A dropped answer leaves the video pending, so the next row asks for it again while it is
        // still open. The last row must nevertheless hear a single set of handlers.
        OpenVideo();
        Receive("ADManager", "VideoCallBack", payload);
        EXPECT_EQ(Heard(), handlers) << payload;
    }
}

TEST_F(AdsTest, AHandlerMayOpenItsPositionAgain) {
    Play("video skip");
    const auto again = [&](Zq::ADResult, const Zq::ADParam&) { heard += "again"; };
    Zq::ADManager::Instance()->OpenAd("gift_qrtb", [&](Zq::ADResult, const Zq::ADParam&) {
        // Opened from inside its own result handler: the position must be free again before the
        // handler runs, or this request would be dropped like a repeat and again would not be
        // heard.
        Zq::ADManager::Instance()->OpenAd("gift_qrtb", again);
    });
    driver.Step(3);
    EXPECT_EQ(Heard(), "again");
    EXPECT_FALSE(Audio::IsPaused());
}

TEST_F(AdsTest, AVideoWaitsBehindAnInterstitialButNotTheOtherWayRound) {
    AD::OpenPlaque("level_win", {}, {}, Note("noPlaque"));
    EXPECT_EQ(Heard(), "noPlaque ");

    driver.Bridge().DefineAnswer(SDK, "isAdReady", true);
    AD::OpenPlaque("level_win", {}, {}, {}, Note("plaque"));
    // Comes while the first interstitial is up and is dropped, as second is not heard. The video
    // asked for next is kept instead and starts once resume has closed the interstitial.
    AD::OpenPlaque("level_fail", {}, {}, {}, Note("second"));
    OpenVideo();
    Play("wait 0.5\nfits\ntap resume\nwait 0.1");
    AD::OpenPlaque("level_fail", {}, {}, {}, Note("third"));
    driver.Wait(3.2f);
    EXPECT_EQ(Heard(), "plaque played completed ");
    EXPECT_FALSE(Scene::IsSuspended() || Audio::IsPaused());
}

TEST_F(AdsTest, ReadinessIsCachedAndSubscribersHearOnlyOfChanges) {
    const RoutineHandle subscription =
        AD::SubscribeVideoReady("gift_qrtb", {}, [&](bool ready) { heard += ready ? "+" : "-"; });
    EXPECT_TRUE(AD::IsVideoReady_Lazy("gift_qrtb"));
    // The subscriber hears the change to not ready during the second wait, while the lazy query
    // below still returns its older answer and gives the new one only after a further 1.1 s.
    Play("wait 2\nvideo none\nwait 2");
    EXPECT_TRUE(AD::IsVideoReady_Lazy("gift_qrtb"));
    subscription.Stop();
    driver.Wait(1.1f);
    EXPECT_FALSE(AD::IsVideoReady_Lazy("gift_qrtb"));
    Play("video watch\nwait 2");
    EXPECT_EQ(Heard(), "+-");
}

TEST_F(AdsTest, ASubscriberCanBeTakenOffByItsPositionAndListener) {
    Silence("isAdReady");
    const auto listen = [&](const char* word) {
        return std::make_shared<const std::function<void(bool)>>([this, word](bool) { heard += word; });
    };
    const AD::ReadyListener first = listen("a");
    const AD::ReadyListener second = listen("b");
    AD::SubscribeVideoReady("gift_qrtb", {}, first);
    AD::SubscribeVideoReady("box_qrtb", {}, first);
    AD::SubscribeVideoReady("gift_qrtb", {}, second);
    // Takes off the pair of position and listener: first keeps hearing box_qrtb, so a and b are
    // each heard once.
    AD::UnsubscribeVideoReady("gift_qrtb", first);
    driver.Bridge().DefineAnswer(SDK, "isAdReady", true);
    driver.Wait(1.5f);
    EXPECT_THAT(Heard(), AnyOf("ab", "ba"));
}

TEST_F(AdsTest, AStartOrSplashNoticeReachesItsHandlerWhenWellFormed) {
    using Zq::ADManager;
    using Zq::CoolSplash;
    driver.Bridge().DefineAnswer(SDK, "isAdReady", true);
    // A position may hold the separator itself.
    const auto start = [&] {
        ADManager::Instance()->OpenAd("gift#2", {}, [&](bool playEnable, const std::string& adName) {
            heard += fmt::format("{} {} ", playEnable, adName);
        });
    };
    start();
    // Only the first separator splits the payload, so true#gift#2 gives true and gift#2. A payload
    // without a name and one for another position are ignored, and the repeated last one finds its
    // handler already used up.
    for (const char* payload : {"true", "true#gift", "true#gift#2", "true#gift#2"}) {
        Receive("ADManager", "AdStart", payload);
    }
    start();
    // The word yes still reaches the handler, but as false.
    Receive("ADManager", "AdStart", "yes#gift#2");
    EXPECT_EQ(Heard(), "true gift#2 false gift#2 ");

    ADManager::Instance()->SetCoolSplashCallBack([&](CoolSplash status, const std::string& info) {
        heard += fmt::format("{}:{} ", static_cast<int>(status), info);
    });
    // A status may come as a number or as its name, in exact case: Show is 0 and OpenFail is 5,
    // while show and the out-of-range 7 are dropped. Without a separator the info is empty; with
    // several, only the first splits.
    for (const char* payload : {"0#shown#now", "Show", "7#no", "OpenFail#x", "show", "2"}) {
        Receive("ADManager", "CoolSplashCallBack", payload);
    }
    EXPECT_EQ(Heard(), "0:shown#now 0: 5:x 2: ");
}

TEST_F(AdsTest, WithoutTheSdksDialogEveryCanvasShowsItsNearestExitPanel) {
    Node& first =
        Add("{Canvas: {}, children: [{name: a}, {name: b, children: [{name: ExitPanel, active: false}]}]}");
    // The deeper panel comes first in the text, so a search going down each branch in turn would
    // find deep/ExitPanel; the one directly under the canvas must win.
    Node& second =
        Add("{Canvas: {}, children: [{name: deep, children: [{name: ExitPanel, active: false}]},"
            " {name: ExitPanel, active: false}]}");
    Zq::PayManager::ShowExitPanel();
    EXPECT_TRUE(first.Find("b/ExitPanel")->IsActive());
    EXPECT_TRUE(second.Find("ExitPanel")->IsActive());
    EXPECT_FALSE(second.Find("deep/ExitPanel")->IsActiveSelf());

    second.Find("ExitPanel")->SetActive(false);
    driver.Bridge().DefineAnswer(SDK, "isSupportExit", true);
    Zq::PayManager::ShowExitPanel();
    EXPECT_THAT(Calls("Exit"), ElementsAre("isSupportExit()", "isSupportExit()", "openExitGame()"));
    EXPECT_FALSE(second.Find("ExitPanel")->IsActive());
}

TEST_F(AdsTest, AClickOnAnAdReachesWhoeverListensAtItsPosition) {
    const AD::ClickListener onClicked = std::make_shared<const engine::Action>(Note("clicked"));
    AD::RegisterAdClicked("mini_video", onClicked);
    for (const char* position : {"load_msg", "mini_video"}) {
        Receive("ADManager", "AdClicked", position);
    }
    EXPECT_EQ(Heard(), "clicked ");
    AD::UnRegisterAdClicked("mini_video", onClicked);
    Receive("ADManager", "AdClicked", "mini_video");
    EXPECT_EQ(Heard(), "");
}

TEST_F(AdsTest, TheReviewSwitchIsAskedAgainUntilItAnswersButOnlySixTimes) {
    Silence("getCustomSwitch");
    Node& panel =
        Add("{MyAdAuditSwitchV: {videoAdName: box_qrtb, rvIcon: [icon]}, children: [{name: icon}]}");
    EXPECT_TRUE(panel.Child(0).IsActive());
    EXPECT_THAT(Calls("ad_video_ready"), ElementsAre(HasSubstr("{ad_pos: box_qrtb}")));
    // Unanswered for 4 s, the switch is still being asked for, so the answer defined next gets in.
    // The panel has taken it up by the time it is shown again.
    driver.Wait(4);
    driver.Bridge().DefineAnswer(SDK, "getCustomSwitch", "0");
    driver.Wait(3);
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_FALSE(panel.Child(0).IsActive());

    driver.Restart();
    Silence("getCustomSwitch");
    // Starts the count afresh: six requests are expected within the 30 s, although none is
    // answered.
    driver.TakeCalls();
    EXPECT_TRUE(NX::GameTest::IsVideoIconShow());
    driver.Wait(30);
    EXPECT_THAT(Calls("getCustomSwitch"), SizeIs(6));
}

TEST_F(AdsTest, ANativeAdOpensOverItsAnchorOnceReadyUnlessThatIsGone) {
    // The anchor spans the last quarter of the width and the first quarter of the height. The
    // request below reflects it: 121 is about a third of 364 and 270 a third of 810, one quarter
    // of a side against the other three.
    Node& canvas = Add("{Canvas: {}, children: [{AdHutui: {}, anchor: [0.75, 0, 1, 0.25]}]}");
    NativeAds::ShowHutui();
    driver.Wait(2);
    driver.Bridge().DefineAnswer(SDK, "isAdReady", true);
    driver.Wait(3);
    EXPECT_THAT(Calls("openYsAd"), ElementsAre(R"(openYsAd("mini_video", 121, 270, 364, 810, 1))"));

    Silence("isAdReady");
    NativeAds::ShowHutui();
    // The anchor goes while the ad is still waiting to be ready; the pending request must die with
    // it rather than open over nothing.
    canvas.Destroy();
    driver.Bridge().DefineAnswer(SDK, "isAdReady", true);
    driver.Wait(2);
    EXPECT_THAT(Calls("openYsAd"), IsEmpty());

    // With no anchor left, showing the strip closes it.
    NativeAds::ShowHutui();
    EXPECT_THAT(Calls("mini_video"), ElementsAre(R"(closeAd("mini_video"))"));
    EXPECT_FALSE(NativeAds::isHutuiOpened());
}

// Where the message block is: "high", "low" or "closed".
std::string LoadMsgPlace() {
    // Asked first, so that a closed block reads closed whatever isShowingH still says.
    if (!NativeAds::isLoadMsgOpened()) {
        return "closed";
    }
    return NativeAds::isShowingH() ? "high" : "low";
}

void PutLoadMsg(const std::string& place) {
    NativeAds::CloseLoadMsg();
    if (place == "high") {
        NativeAds::ShowLoadMsgH();
    } else if (place == "low") {
        NativeAds::ShowLoadMsgL();
    }
}

TEST_F(AdsTest, APanelPutsTheMessageBlockBackAsItFoundIt) {
    Add("{Canvas: {}, children: [{use: publishing/ad_anchors}]}");
    Node& low = Add("{active: false, MyPanelSetAdsStatus: {showLoadMsg: true, showLoadMsgLow: true}}");
    Node& high = Add("{active: false, MyPanelSetAdsStatus: {showLoadMsg: true}}");
    Node& none = Add("{active: false, CloseLoadMsgStatus: {}}");
    // Three panels over three earlier states make nine rounds. Each hides its panel before the
    // next begins, since it is the hiding that puts the block back.
    for (const auto& [panel, wanted] : {std::pair{&low, "low"}, {&high, "high"}, {&none, "closed"}}) {
        for (const std::string before : {"high", "low", "closed"}) {
            PutLoadMsg(before);
            panel->SetActive(true);
            EXPECT_EQ(LoadMsgPlace(), wanted) << "over a block " << before;
            panel->SetActive(false);
            EXPECT_EQ(LoadMsgPlace(), before) << "after a panel that wants it " << wanted;
        }
    }
    // Quitting hides it too, when the ad manager is gone.
    low.SetActive(true);
}

TEST_F(AdsTest, ADelayedInterstitialNeedsItsChannelAndItsPanel) {
    Node& panel = Add("{active: false, MyPanelSetAdsStatus: {delayPlaque: true, plaqueNameStr: exit_game}}");
    // The delay lies between 1 s and 1.3 s: hidden after 1 s, the panel has asked for nothing, and
    // the further second shows that hiding it cancelled the request. Off the oppo channel even 2 s
    // bring none.
    for (const auto& [isOppo, seconds, asked] :
         {std::tuple(false, 2.0f, 0), {true, 1.0f, 0}, {true, 1.3f, 1}}) {
        NX::GameCtrl::isOppoChanel = isOppo;
        panel.SetActive(true);
        driver.Wait(seconds);
        panel.SetActive(false);
        driver.Wait(1);
        EXPECT_THAT(Calls("exit_game"), SizeIs(asked));
    }
}

// The screens of the whole game, as they place the publisher's native ads.
class AdPanelsTest : public GameTest {
protected:
    // WindowOverTheMapTest fills the same key with its level, so these tests start at level 2.
    AdPanelsTest() { Preferences::SetInt("s_id008", 2); }

    // Up to the end screen, with its message block shown.
    void WinAFight() {
        driver.Wait(2);
        Play("fight 0");
        AwaitState(GameStateType::ACTIVE);
        EnemyController::inst->DealDamage(1e9f, false, 0);
        AwaitState(GameStateType::LEVEL_COMPLETE);
        driver.Wait(5);
    }

    // The stand-in SDK's placeholders, as they are drawn.
    static int CountNatives() {
        return static_cast<int>(std::ranges::count_if(Scene::Root().Children(), [](const Node* node) {
            return node->Name() == "nativeAd" && node->IsActive() && !node->IsDestroyed();
        }));
    }
};

TEST_F(AdPanelsTest, TheEndOfAFightShowsTheMessageBlockUntilThePlayerMovesOn) {
    WinAFight();
    EXPECT_THAT(Calls("YsAd"), Contains(StartsWith(R"(openYsAd("load_msg")")));
    EXPECT_EQ(CountNatives(), 1);

    Play("tap next");
    driver.Wait(3);
    EXPECT_THAT(Calls("load_msg"), Contains(R"(closeAd("load_msg"))"));
}

// The SDK draws its ads over the game's own windows, so the exit panel puts them away for as long as it asks.
TEST_F(AdPanelsTest, TheExitPanelPutsTheMessageBlockAwayWhileItAsks) {
    WinAFight();
    ASSERT_EQ(CountNatives(), 1);
    // Drops the requests of the fight, so that the exact list below holds only what the back key
    // caused.
    driver.TakeCalls();

    Play("back\nwait 1");
    EXPECT_THAT(Calls("load_msg"), ElementsAre(R"(closeAd("load_msg"))"));
    EXPECT_EQ(CountNatives(), 0);
    Play("tap 继续游戏\nwait 1.5");
    EXPECT_THAT(Calls("load_msg"), Contains(StartsWith(R"(openYsAd("load_msg")")));
    EXPECT_EQ(CountNatives(), 1);
}

// Once the planets map is open, which has room for the strip of other games beside the planet.
class MapAdPanelsTest : public AdPanelsTest {
protected:
    MapAdPanelsTest() {
        for (const auto& [key, value] : {std::pair{"s_id008", 4},
                                         {"s_id02t", 2},
                                         {"s_id02iap", 1},
                                         {"s_id0114", 150},
                                         {"s_id02", 1},
                                         {"s_id02pvp", 1},
                                         {"s_id02mrg", 1},
                                         {"s_id02upgr", 1}}) {
            Preferences::SetInt(key, value);
        }
    }
};

TEST_F(MapAdPanelsTest, TheMapShowsTheStripClearOfItsButtonsAndAFightClosesIt) {
    driver.Wait(4);
    EXPECT_THAT(Calls("YsAd"), Contains(StartsWith(R"(openYsAd("mini_video")")));
    EXPECT_EQ(CountNatives(), 1);
    EXPECT_TRUE(driver.Misfits().empty()) << testing::PrintToString(driver.Misfits());

    Play("fight 0");
    AwaitState(GameStateType::ACTIVE);
    EXPECT_THAT(Calls("closeAd"), Contains(R"(closeAd("mini_video"))"));
    EXPECT_EQ(CountNatives(), 0);
}

TEST_F(MapAdPanelsTest, APlayerWhoOwnsNoAdsGetsNoBannerOverTheTabBar) {
    Preferences::SetInt("s_id893", 1);
    driver.Restart();
    driver.Wait(4);
    EXPECT_THAT(Calls("banner"), Not(Contains(R"(openAd("banner"))")));
    Play("tap tabInventory\nwait 1");
    EXPECT_TRUE(driver.Misfits().empty()) << testing::PrintToString(driver.Misfits());
}

// While a store reviews the game, the publisher's switch takes the video icons off the map's offers, which
// still show.
TEST_F(MapAdPanelsTest, TheMapShowsNoVideoIconWhileTheGameIsReviewed) {
    driver.Bridge().DefineAnswer(Zq::AndroidBridge::BRIDGE_CLASS, "getCustomSwitch", "0");
    driver.Wait(4);
    for (const char* offer : {"giftButton/takeGift", "weakenPanel/weakenEnemy"}) {
        EXPECT_TRUE(Scene::Find(fmt::format("game/Canvas/planetsMenu/mapScreen/{}", offer))->IsActive())
            << offer;
    }
    // Images are matched by their loaded texture, which relies on Load returning the one that the
    // images already hold. The paths are gathered so that a failure names the nodes.
    const TexturePtr videoIcon = Texture::Load("kit/icons/video.svg");
    std::vector<std::string> shown;
    for (const Image* image : Scene::Root().GetAllInChildren<Image>()) {
        if (image->Picture() == videoIcon) {
            shown.push_back(image->Owner().Path());
        }
    }
    EXPECT_THAT(shown, IsEmpty());
}

// Each window that opens over the map puts the strip away while it shows, and brings it back after.
struct OverTheMap {
    const char* name;
    int level;
    std::function<void()> open; // None for a window that opens by itself.
    std::function<void()> close;
};

// GoogleTest finds this by argument-dependent lookup and prints the window's name instead of the
// bytes of the struct.
void PrintTo(const OverTheMap& window, std::ostream* out) {
    *out << window.name;
}

class WindowOverTheMapTest : public MapAdPanelsTest, public testing::WithParamInterface<OverTheMap> {
protected:
    // Written after the base constructors have put in 4, so the window's own level is the one that
    // counts; Tournament uses 6.
    WindowOverTheMapTest() { Preferences::SetInt("s_id008", GetParam().level); }
};

TEST_P(WindowOverTheMapTest, PutsTheStripAwayWhileItShows) {
    driver.Wait(4);
    // A window that opens by itself is already up after the wait, so the strip cannot be checked
    // beforehand and the test goes straight to finding it away.
    if (GetParam().open) {
        ASSERT_EQ(CountNatives(), 1);
        GetParam().open();
        driver.Wait(1.5f);
    }
    EXPECT_EQ(CountNatives(), 0);
    GetParam().close();
    driver.Wait(1.5f);
    EXPECT_EQ(CountNatives(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowOverTheMapTest,
    testing::Values(OverTheMap{"Vip", 4, [] { VipPack::inst->TryToShowUp(false, true); },
                               [] { VipPack::inst->TryToHideDown(); }},
                    OverTheMap{"Tournament", 6, {}, [] { MedalTournament::inst->HideDown(false); }},
                    OverTheMap{"Settings", 4, [] { NX::SettingEixtManager::inst->ShowOrHideSetting(true); },
                               [] { NX::SettingEixtManager::inst->ShowOrHideSetting(false); }},
                    OverTheMap{"Patrol", 4, [] { PatrolScreen::inst->ShowUp(); },
                               [] { PatrolScreen::inst->HideDown(); }},
                    OverTheMap{"Exit", 4, [] { NX::SettingEixtManager::inst->ShowOrHideExit(true); },
                               [] { NX::SettingEixtManager::inst->ShowOrHideExit(false); }}),
    [](const testing::TestParamInfo<OverTheMap>& info) { return std::string(info.param.name); });

} // namespace

} // namespace game
