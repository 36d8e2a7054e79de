#pragma once

#include "engine/platform/DateTime.h"
#include "game/core/SingletonComponent.h"

namespace game::NX {

// The publishing layer's central object. It keeps the video count with the VIP level that follows from it and
// the shop's daily counters, hears the back key, and hosts the layer's routines.
class GameCtrl : public SingletonComponent<GameCtrl> {
public:
    static constexpr int MAX_VIP_LEVEL = 4;

    // Runs a routine that outlasts screens and scenes. Nothing starts while the program is quitting.
    static RoutineHandle Run(Routine routine);
    static void MyDebug(std::string_view des, bool error = false);

    // Videos watched to the end, ever, and what they have earned.
    static int levelTimes();
    static void CountVideo();
    static int GetVipLevel();
    static bool IsMaxLevel() { return GetVipLevel() == MAX_VIP_LEVEL; }
    // Videos since this level began; at the top, all of them.
    static int VipProgress();
    // Videos for the next level, counted from the first ever or from the start of this level.
    static int CurVipNeddTimes(bool allTimes);
    static bool IsGetedVipFirst(int lv);
    static void SetVipFirst(int lv);

    // Takes up today's purchase count. Only the day of the month tells one day from another.
    static void SetBuyTime();
    // Counts one purchase, whatever the argument.
    static void SetBuyTime(int one);
    static void ResetBuyTime();

    // The offer that takes two videos. SetWatchedTimes counts one, and says whether it completed the pair.
    static int GetWatchedTimes();
    static std::string GetWatchedTimesStr();
    static bool SetWatchedTimes();

    // Time stamps are seconds since 1970 in UTC; tomorrow begins at local midnight.
    static std::int64_t ConvertToTimeStamp(DateTime utc);
    static std::int64_t TimeStampNow();
    static std::int64_t GetNextDayZeroTimeStamp();
    static int ToTommowTime();
    static std::string ToTommorwStr();
    static int GetTimeSecondToTomorrow(); // In minutes, despite its name.
    static std::string ConvertSecToDHMS(int totalSeconds);
    static void TestTime();

    static std::string GetPlayerName();
    // Has the SDK fetch the publisher's configuration.
    static void InitShowStore();
    // The customer service's line, on the channels that want one shown.
    static std::string GetEmial();
    static bool isTallScreen();

    static inline PerRun<int> curBuyTimes;
    static inline PerRun<int> revice; // Revives in the current fight.
    static inline PerRun<bool> isOppoChanel;
    static inline PerRun<bool> isXiaomiChanel;
    static inline PerRun<bool> OpenHutui{true};
    static inline PerRun<bool> ShowWxInfos;
    static inline PerRun<bool> CanShowLoadMsg;
    static inline PerRun<bool> showExit; // The game's own exit panel is showing.

private:
    void Update() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
};

} // namespace game::NX
