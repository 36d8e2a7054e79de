/*
 * Keeps its counters in Preferences and works out the rest on demand: the VIP level is recomputed
 * from the stored video count at each call, so no stored level can fall out of step. The day's
 * purchase count also has a copy in curBuyTimes, which SetBuyTime() or ResetBuyTime must fill
 * before a purchase is counted, because counting raises the copy and stores it. The countdown
 * functions build on ToTommowTime, the seconds left until local midnight. Update polls the back
 * key, and pausing or quitting flushes what the setters left unflushed.
 */
#include "game/publishing/GameCtrl.h"

#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WallClock.h"
#include "game/core/save/SaveEncodings.h"
#include "game/publishing/Platform.h"
#include "game/publishing/exit/SettingEixtManager.h"
#include "game/publishing/sdk/core/CoreManager.h"

namespace game::NX {
namespace {

constexpr const char* VIDEO_COUNT_KEY = "levelTimes";
constexpr const char* VIP_GIFT_KEY = "getedVip";
constexpr const char* BUY_TIMES_KEY = "mybuyTimes";
constexpr const char* LAST_DAY_KEY = "mylastDay";
constexpr const char* VIDEO_PAIR_KEY = "velmora2 "; // Saves have the blank.

// Total videos needed, indexed by level. The values must rise, as GetVipLevel walks down from the
// top to the first one reached: 12 videos miss 30 and 20, reach 10 and give level 2.
constexpr std::array<int, GameCtrl::MAX_VIP_LEVEL + 1> VIDEOS_FOR_VIP_LEVEL{0, 5, 10, 20, 30};
constexpr int GAME_CONFIG_VERSION = 1;

void OnBackKey() {
    Log::Info("按返回键 - 退出游戏");
    if (Platform::IsSupportExit()) {
        Log::Info("按返回键 - 原生退出游戏");
        Preferences::Flush();
        Platform::OpenExitGame();
        return;
    }
    Log::Info("按返回键 - 游戏内退出");
    // While the exit panel is showing, the key does nothing here, so a second press neither saves
    // nor opens it again.
    if (!GameCtrl::showExit) {
        Preferences::Flush();
        // Only the game scene has the panel.
        if (const Ref<SettingEixtManager> manager = SettingEixtManager::inst) {
            manager->ShowOrHideExit(true);
        }
    }
}

} // namespace

RoutineHandle GameCtrl::Run(Routine routine) {
    return Scene::IsQuitting() ? RoutineHandle() : inst()->StartRoutine(std::move(routine));
}

void GameCtrl::MyDebug(std::string_view des, bool error) {
    Log::Write(error ? LogLevel::ERROR : LogLevel::INFO, fmt::format("KV-Game->{}", des));
}

int GameCtrl::levelTimes() {
    return Preferences::GetInt(VIDEO_COUNT_KEY);
}

void GameCtrl::CountVideo() {
    Preferences::SetInt(VIDEO_COUNT_KEY, levelTimes() + 1);
    Preferences::Flush();
}

int GameCtrl::GetVipLevel() {
    int level = MAX_VIP_LEVEL;
    while (level > 0 && levelTimes() < VIDEOS_FOR_VIP_LEVEL.at(level)) {
        --level;
    }
    return level;
}

int GameCtrl::VipProgress() {
    return levelTimes() - (IsMaxLevel() ? 0 : VIDEOS_FOR_VIP_LEVEL.at(GetVipLevel()));
}

// With 12 videos, at level 2, this gives 20 for allTimes and 20 - 10 = 10 otherwise, the span that
// VipProgress (here 2) fills. The top level has to return early, since the table has no entry
// after it.
int GameCtrl::CurVipNeddTimes(bool allTimes) {
    if (IsMaxLevel()) {
        Log::Error("这里肯定是出错了.一般不会走到这来");
        return levelTimes();
    }
    const int level = GetVipLevel();
    return VIDEOS_FOR_VIP_LEVEL.at(level + 1) - (allTimes ? 0 : VIDEOS_FOR_VIP_LEVEL.at(level));
}

bool GameCtrl::IsGetedVipFirst(int lv) {
    return Preferences::GetInt(VIP_GIFT_KEY) >= lv;
}

void GameCtrl::SetVipFirst(int lv) {
    // One number stands for all gifts up to that level, so it may only grow: after 3 has been
    // stored, setting 1 leaves 3, and levels 1 to 3 all read as taken.
    Preferences::SetInt(VIP_GIFT_KEY, std::max(lv, Preferences::GetInt(VIP_GIFT_KEY)));
}

void GameCtrl::SetBuyTime() {
    // The default of -1 matches no day of the month, so a first run goes to the reset.
    if (Preferences::GetInt(LAST_DAY_KEY, -1) == WallClock::Now().Day()) {
        curBuyTimes = Preferences::GetInt(BUY_TIMES_KEY);
    } else {
        ResetBuyTime();
    }
}

void GameCtrl::SetBuyTime(int) {
    Preferences::SetInt(BUY_TIMES_KEY, ++*curBuyTimes);
}

void GameCtrl::ResetBuyTime() {
    Preferences::SetInt(LAST_DAY_KEY, WallClock::Now().Day());
    Preferences::SetInt(BUY_TIMES_KEY, 0);
    curBuyTimes = 0;
}

int GameCtrl::GetWatchedTimes() {
    return Preferences::GetInt(VIDEO_PAIR_KEY);
}

std::string GameCtrl::GetWatchedTimesStr() {
    return fmt::format("领取({}/2)", GetWatchedTimes());
}

bool GameCtrl::SetWatchedTimes() {
    // The stored value alternates between 0 and 1: the first video stores 1 and returns false, the
    // second stores 0 and returns true.
    const bool completesPair = GetWatchedTimes() == 1;
    Preferences::SetInt(VIDEO_PAIR_KEY, completesPair ? 0 : 1);
    return completesPair;
}

std::int64_t GameCtrl::ConvertToTimeStamp(DateTime utc) {
    return (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TICKS_PER_SECOND;
}

std::int64_t GameCtrl::TimeStampNow() {
    return ConvertToTimeStamp(WallClock::UtcNow());
}

std::int64_t GameCtrl::GetNextDayZeroTimeStamp() {
    // The day is added in local time and only then converted, because the stamp is compared with
    // UTC ones.
    return ConvertToTimeStamp(WallClock::ToUtc(WallClock::Today().AddDays(1)));
}

int GameCtrl::ToTommowTime() {
    return static_cast<int>(GetNextDayZeroTimeStamp() - TimeStampNow());
}

std::string GameCtrl::ToTommorwStr() {
    const TimeSpan left = TimeSpan::FromSeconds(ToTommowTime());
    return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

int GameCtrl::GetTimeSecondToTomorrow() {
    const TimeSpan left = TimeSpan::FromSeconds(ToTommowTime());
    // Leftover seconds are dropped: 7325 seconds are 2 hours, 2 minutes and 5 seconds, and give
    // 122.
    return left.Hours() * 60 + left.Minutes();
}

std::string GameCtrl::ConvertSecToDHMS(int totalSeconds) {
    const TimeSpan span = TimeSpan::FromSeconds(totalSeconds);
    return fmt::format("{}天：{}时：{}分：{}秒：", span.Days(), span.Hours(), span.Minutes(), span.Seconds());
}

void GameCtrl::TestTime() {
    Log::Info("到今晚0点剩余时间:{}", ConvertSecToDHMS(ToTommowTime()));
    Log::Info("second=>{}", GetTimeSecondToTomorrow());
}

std::string GameCtrl::GetPlayerName() {
    return GeneratePlayerName();
}

void GameCtrl::InitShowStore() {
    Log::Info("=====request.result=>");
    Zq::CoreManager::Instance()->InitGameConfig(GAME_CONFIG_VERSION, [](bool result) {
        Log::Info("=====request.result=>{}", result ? "True" : "False");
        if (result) {
            Log::Info("jg = {}", Zq::CoreManager::GetConfigValue("jg"));
        }
    });
}

std::string GameCtrl::GetEmial() {
    if (Zq::AndroidBridge::CallActivityFun<bool>("GetEmailVivo")) {
        return "客服邮箱:" + Zq::CoreManager::getConfigDorvixValue("Email");
    }
    if (Zq::AndroidBridge::CallActivityFun<bool>("GetEmailOppo")) {
        return "客服QQ:" + Zq::CoreManager::getConfigDorvixValue("QQ");
    }
    return {};
}

bool GameCtrl::isTallScreen() {
    // Multiplying instead of dividing keeps the test exact in integers; 1080 by 2160 just counts
    // as tall.
    return Screen::Height() >= 2 * Screen::Width();
}

void GameCtrl::Update() {
    if (Input::WasKeyPressed(Key::BACK)) {
        OnBackKey();
    }
}

void GameCtrl::OnPause(bool) {
    Preferences::Flush();
}

void GameCtrl::OnQuit() {
    Preferences::Flush();
}

} // namespace game::NX
