/*
 * Runs the publishing services against a simulated bridge, clock and data folder, and checks what
 * they return, store and tell the SDK. Answers of the SDK enter in two ways: as values defined
 * beforehand for a bridge method, or as payloads posted to a named object and delivered by a step
 * of the driver. Several tests reopen the game in the middle, so what they read afterwards has to
 * come from saved state. The order of calls matters in most of them, because callbacks queue up
 * and values are cached.
 */
#include <fstream>

#include "PublishingTest.h"
#include "engine/platform/Files.h"
#include "engine/platform/WallClock.h"
#include "game/publishing/GameCtrl.h"
#include "game/publishing/GameTest.h"
#include "game/publishing/PalvexKit.h"
#include "game/publishing/Platform.h"
#include "game/publishing/sdk/TjManager.h"
#include "game/publishing/sdk/ToolManager.h"
#include "game/publishing/sdk/core/CoreManager.h"
#include "game/publishing/statistics/MyGameTj.h"
#include "game/publishing/toolkit/DevicePerformanceDetecter.h"
#include "game/publishing/toolkit/ForbiddenWords.h"
#include "game/publishing/web/Loaders.h"

namespace game {
namespace {

using namespace testing;
using NX::GameCtrl;

TEST_F(PublishingTest, VideosMakeVipLevels) {
    // Videos; then level, progress, and what the next level needs by itself and in all.
    const std::array<int, 5> cases[] = {{4, 0, 4, 5, 5},    {5, 1, 0, 5, 10},   {10, 2, 0, 10, 20},
                                        {20, 3, 0, 10, 30}, {29, 3, 9, 10, 30}, {30, 4, 30, 30, 30}};
    // With 29 videos the player is on level 3, which began at 20: progress 9 of 10, and 30 in all.
    // Level 4, from 30 on, is the last, so there progress and both needs stand at 30.
    for (const auto& row : cases) {
        Preferences::SetInt("levelTimes", row[0]);
        EXPECT_THAT(row, ElementsAre(_, GameCtrl::GetVipLevel(), GameCtrl::VipProgress(),
                                     GameCtrl::CurVipNeddTimes(false), GameCtrl::CurVipNeddTimes(true)));
    }
}

TEST_F(PublishingTest, TheDailyOfferCountsPairsAndStartsOverAtLocalMidnight) {
    // The simulated time is local, one second before midnight.
    WallClock::Simulate(*DateTime::Parse("2027-01-05 23:59:59"), TimeSpan::FromHours(8));
    EXPECT_EQ(GameCtrl::ToTommorwStr(), "00:00:01");

    // Two watched videos make one claim: the first call answers false and shows 1/2, the second
    // answers true and sets the counter back to 0.
    EXPECT_FALSE(GameCtrl::SetWatchedTimes());
    EXPECT_EQ(GameCtrl::GetWatchedTimesStr(), "领取(1/2)");
    EXPECT_TRUE(GameCtrl::SetWatchedTimes());
    // The stored key ends in a space. The fallback -1 tells a missing key from a stored 0.
    EXPECT_EQ(Preferences::GetInt("velmora2 ", -1), 0);

    GameCtrl::SetBuyTime();
    GameCtrl::SetBuyTime(5);
    // The moves add up: 5 January, then 5 February, then 6 February. The count stays 1 on the
    // second date, which has the same day of the month, and is 0 on the third.
    for (const auto& [days, count] : {std::pair(0, 1), {31, 1}, {1, 0}}) {
        driver.Reopen();
        driver.MoveClock(TimeSpan::FromDays(days));
        GameCtrl::SetBuyTime();
        EXPECT_EQ(*GameCtrl::curBuyTimes, count) << days;
    }
}

TEST_F(PublishingTest, StatisticsReachTheSdkWellFormedOrNotAtAll) {
    // The list is read as pairs of key and value. The second IsWin replaces the first but keeps
    // its position, and "odd" has no partner and is dropped.
    NX::MyGameTj::Level(5, {"IsWin", "0", "Revice", "1", "IsWin", "1", "odd"});
    // Neither the blank key nor the empty video name below leads to a call, so both are absent
    // from the expected list.
    NX::MyGameTj::CustomEvent("blank key", "  ", "value");
    NX::MyGameTj::VideoShow("");
    // The quotes in the id must be escaped, or the id would add a second field to the JSON.
    Zq::TjManager::SetTjLevelId(R"(1","x":"2)");
    driver.Bridge().SetAndroid(false);
    NX::MyGameTj::VideoShow("box_qrtb");
    EXPECT_THAT(driver.TakeCalls(),
                ElementsAre(R"(TJCustomEvent("Level", {LevelCount: 5, IsWin: 1, Revice: 1}))",
                            R"(setTjParameter("{"level_id":"1\",\"x\":\"2"}"))",
                            R"(TJCustomEvent("ad_video_ready", null))"));
}

TEST_F(PublishingTest, TheCoreServiceAnswersInOrderAndIgnoresNonsense) {
    driver.Boot();
    // With its class gone from the bridge, a switch reads as an empty text.
    driver.Bridge().Remove(SDK);
    EXPECT_EQ(Zq::CoreManager::GetCustomSwitch("vlogo"), "");

    std::string heard;
    const auto core = Zq::CoreManager::Instance();
    for (const char* who : {"a", "b"}) {
        core->gameSystemLogin({}, {}, [&, who](bool ok, const std::string& text) {
            heard += fmt::format("{} {} {},", who, ok, text);
        });
    }
    // Only three of these reach the login queue's rules in full. The first lacks a text and the
    // second is no login, so a is served by the third, where 0 means success and the text keeps
    // its own "#". The fourth serves b, and the last finds nobody waiting.
    for (const char* payload :
         {"login#true", "bind#true#", "login#0#x#y", "login#false#z", "login#true#late"}) {
        Receive("CoreManager", "ReportUserDataCallBack", payload);
    }
    core->AuthCertify("name", "card",
                      [&](int code, std::string_view, int age) { heard += fmt::format("{} {}", code, age); });
    // The first three lack a part or a numeric code and leave the callback waiting. The fourth
    // answers it, and the fifth comes too late to be heard.
    for (const char* payload : {"", "1#2", "x#text#18", "1#text#18", "2#text#19"}) {
        Receive("CoreManager", "AuthCertifyCallBack", payload);
    }
    EXPECT_EQ(heard, "a true x#y,b false z,1 18");
}

TEST_F(PublishingTest, GameParametersAreTheDefaultsUntilFetchedAndThenKeptTrimmed) {
    using NX::Platform;
    // The spaces are there to be trimmed. Until the parameters are fetched the default is returned
    // and the SDK is not even asked.
    driver.Bridge().DefineAnswer(SDK, "getConfigValue", " 7 ");
    EXPECT_EQ(Platform::GetGameParamValue("jg", "0"), "0");
    EXPECT_THAT(Calls("getConfigValue"), IsEmpty());

    std::optional<bool> fetched;
    Platform::GetGameConfigs([&](bool result) { fetched = result; });
    Platform::onGameParamFectched(true);
    EXPECT_EQ(fetched, true);
    EXPECT_EQ(Platform::GetGameParamValue("jg", "0"), "7");
    // The value of "jg" is already kept, so this blank answer never reaches it. "Email" is asked
    // for the first time, gets the blank and falls back to its default.
    driver.Bridge().DefineAnswer(SDK, "getConfigValue", "  ");
    EXPECT_EQ(Platform::GetGameParamValue("jg", "0"), "7");
    EXPECT_EQ(Platform::GetGameParamValue("Email", "none"), "none");
    EXPECT_THAT(Calls("getConfigValue"),
                ElementsAre(R"(getConfigValue("jg"))", R"(getConfigValue("Email"))"));
}

TEST_F(PublishingTest, MapsSurviveTheirTextForms) {
    using Zq::ToolManager;
    EXPECT_EQ(ToolManager::DictionaryToJson({{"b", "1"}, {"a", "2"}}), R"({"b":"1","a":"2"})");
    // Of two equal keys the later value wins, and the entry with a bar in its value does not come
    // back.
    EXPECT_EQ(ToolManager::StringToDic(ToolManager::DicToString({{"a", "1"}, {"b", "x|y"}, {"a", "2"}})),
              (NativeMap{{"a", "2"}}));
    driver.Bridge().DefineAnswer(SDK, "getLaunchOption", R"({"a":"1","junk","a":"2"})");
    EXPECT_EQ(Zq::CoreManager::GetLaunchOption(), (NativeMap{{"a", "2"}}));
    // The encoding works on UTF-8 bytes: 玩 is three bytes and fills "546p" exactly, and the single
    // "a" after it needs two padding signs.
    for (const auto& [text, encoded] :
         {std::pair("", ""), {"a", "YQ=="}, {"ab", "YWI="}, {"玩a", "546pYQ=="}}) {
        EXPECT_EQ(ToolManager::Base64Encode(text), encoded);
    }
}

TEST_F(PublishingTest, PackagedResourcesAreFoundAndCached) {
    driver.Boot();
    // The search skips both the wide and the ordinary space, and the next one ignores case.
    EXPECT_TRUE(NX::ForbiddenWords::isForbidden("我是管　理 员啊"));
    EXPECT_TRUE(NX::ForbiddenWords::isForbidden("The ADMINistrator"));
    EXPECT_EQ(NX::ForbiddenWords::CheckedName("玩家a7Kq0Z", "?"), "玩家a7Kq0Z");
    EXPECT_TRUE(PalvexKit::Settings::Load());

    using NX::Loaders;
    std::vector<std::string> texts;
    const auto keepText = [&](const std::optional<std::string>& text) {
        texts.push_back(text.value_or("-"));
    };
    // A first load answers on a later step, even when nothing is found. Once the text is cached,
    // the third load answers inside the call.
    Loaders::LoadResource<std::string>("ForbiddenWords", keepText);
    Loaders::LoadResource<std::string>("absent", keepText);
    EXPECT_THAT(texts, IsEmpty());
    driver.Step();
    Loaders::LoadResource<std::string>("ForbiddenWords", keepText);
    ASSERT_THAT(texts, ElementsAre(HasSubstr("管理员"), "-", texts.front()));

    // The cached text is no picture, and asking for one finds nothing at once.
    std::optional<bool> pictureFound;
    Loaders::LoadResource<TexturePtr>("ForbiddenWords", [&](const std::optional<TexturePtr>& picture) {
        pictureFound = picture.has_value();
    });
    EXPECT_EQ(pictureFound, false);
    EXPECT_FALSE(Loaders::LoadResource<TexturePtr>("ForbiddenWords"));
    EXPECT_TRUE(Loaders::LoadResource<AudioClip>("bgm"));
    EXPECT_TRUE(Loaders::LoadResource<AudioClip>("Sound/music"));
}

TEST_F(PublishingTest, TheDeviceIsMeasuredOnce) {
    driver.Boot();
    int answers = 0;
    NX::DevicePerformanceDetecter::StartDetect([&] { ++answers; });
    EXPECT_EQ(answers, 0);
    driver.Step(12);
    driver.Reopen();
    // The first measurement needed steps to finish. This one answers within the call, from the
    // result kept across the reopening.
    NX::DevicePerformanceDetecter::StartDetect([&] { ++answers; });
    EXPECT_EQ(answers, 2);
}

TEST_F(PublishingTest, AResetEmptiesTheDataFolderAndFollowsNoLink) {
    const TemporaryFolder elsewhere;
    std::ofstream(elsewhere.Path() / "precious") << "keep";
    std::filesystem::create_directories(driver.DataFolder() / "downloads/old");
    // Deleting through this link would reach the file outside the data folder.
    std::filesystem::create_directory_symlink(elsewhere.Path(), driver.DataFolder() / "link");
    Preferences::SetInt("levelTimes", 7);
    // Written out first, so that the reset has a saved value to erase.
    Preferences::CommitNow();

    NX::GameTest::ResetGameData();
    driver.Reopen();
    EXPECT_EQ(GameCtrl::levelTimes(), 0);
    EXPECT_FALSE(exists(driver.DataFolder() / "downloads"));
    EXPECT_TRUE(exists(elsewhere.Path() / "precious"));
}

TEST_F(PublishingTest, AResetSparesAFolderThatWasInUseBeforeTheGameCame) {
    const TemporaryFolder documents;
    // The file has to be there before the claim, which is how the folder counts as already in use.
    std::ofstream(documents.Path() / "precious") << "keep";
    Files::SetDataFolder(Files::Claim(documents.Path()));
    NX::GameTest::ResetGameData();
    EXPECT_TRUE(exists(documents.Path() / "precious"));
}

TEST_F(PublishingTest, OnlyTheFourTestProjectsTurnTestModeOn) {
    // The range takes in one neighbour on each side: 740261 to 740264 turn the mode on, 740260 and
    // 740265 do not.
    for (int id = 740260; id <= 740265; ++id) {
        NX::GameTest::SetEnabled(false);
        NX::GameTest::CheckTestProjectId(std::to_string(id));
        EXPECT_EQ(NX::GameTest::isEnabled(), id != 740260 && id != 740265) << id;
    }
}

} // namespace

} // namespace game
