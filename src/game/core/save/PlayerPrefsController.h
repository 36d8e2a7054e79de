#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/platform/DateTime.h"
#include "game/core/save/Cached.h"
#include "game/core/save/SavedTypes.h"

namespace game {

// The save store: all of the game's own progress is read and written through it. SaveKeys.h lists the
// keys. Every write is flushed, unless the operation takes `write` and is given false.
class PlayerPrefsController {
public:
    // Fills the cached values, and writes those that a new save lacks. Later calls do nothing.
    static void Init();

    // Settings

    static inline Cached<bool> sound;
    static inline Cached<bool> music;
    static inline Cached<bool> vibro;
    static void WriteSound(bool enabled);
    static void WriteMusic(bool enabled);
    static void WriteVibro(bool enabled);

    // Progress and currencies

    static inline Cached<int> level;
    static inline Cached<int> lvlAttempts;
    static inline Cached<int> golda;
    static inline Cached<int> cores;
    static inline Cached<int> planetPoints;
    static inline Cached<bool> playerRobotIsDamaged;
    static inline Cached<std::string> playerName;
    static void LevelComplete();
    static void AddLvlAttemptsCount();
    static void SetPlayerRobotIsDamaged(bool damaged);
    static void WritePlayerName(const std::string& name);

    // A negative amount spends. Sums stay between 0 and the largest int. `updateTxt` raises the sum's
    // ToShow signal, for the counter on screen, and `checkNotifs` raises badgesToCheck.
    static void AddGolda(int amount, bool updateTxt, bool checkNotifs);
    // Whether that many more coins fit below the top of their range, where AddGolda would drop the rest.
    static bool HasRoomForGolda(int amount);
    static void AddCores(int amount, bool updateTxt, bool checkNotifs);
    static void AddPlanetPoints(int amount);

    // What the interface listens to: a changed sum that is to be shown at once, and a change to what the
    // tabs' badges count, with what it was that changed.
    enum class Holding { GOLDA, CORES, LOOT_BOXES };
    static inline engine::Signal<> goldaToShow;
    static inline engine::Signal<> coresToShow;
    static inline engine::Signal<Holding> badgesToCheck;

    // Tutorials

    static inline Cached<int> tutorialLootBoxStage;
    static inline Cached<bool> tutorialIAP_Complete;
    static inline Cached<bool> tutorialMergeComplete;
    static inline Cached<bool> tutorialUpgradeComplete;
    static inline Cached<bool> tutorialPvpComplete;
    static void AddTutorialLootBoxStage();
    static void RewindTutorialLootBoxStage(int stage) { tutorialLootBoxStage = stage; } // In memory only.
    static void SetTutorialIAP_Complete();
    static void SetTutorialMergeComplete();
    static void SetTutorialUpgradeComplete();
    static void SetTutorialPvpComplete();
    static bool IsTutuorialBlockComplete() { return tutorialBlockComplete; }
    static bool IsTutuorialChargeGunComplete() { return tutorialChargeGunComplete; }
    static bool IsTutuorialEnergyShieldComplete() { return tutorialEnergyShieldComplete; }
    static bool IsTutuorialSwordComplete() { return tutorialSwordComplete; }
    static void SetTutorialBlockComplete();
    static void SetTutorialChargeGunComplete();
    static void SetTutorialEnergyShieldComplete();
    static void SetTutorialSwordComplete();

    // Items, slots and upgrade cards

    static inline Cached<bool> mergeUnlocked;
    static void SetMergeUnlocked();
    static int GetEquipItemInstancesQuantity(int baseItemID);
    static void SetEquipItemInstancesQuantity(int baseItemID, int quantity);
    static bool GetItem_ID_Instance_isAlive(ItemID item);
    // Whether the copy's alive flag is stored at all, as it is for every copy made but a first one bought.
    static bool IsItem_ID_Instance_recorded(ItemID item);
    static void SetItem_ID_Instance_isAlive(ItemID item, bool alive);
    static ItemID GetEquipSlot_SelectedItemID(EquipSlotType slot);
    static void SetEquipSlot_SelectedItemID(EquipSlotType slot, ItemID item);
    static int GetItemID_PaidAmount(ItemID item);
    static void SetItemID_PaidAmount(ItemID item, int paidAmount);
    static int GetItemLevel(ItemID item);
    static void SetItemLevel(ItemID item, int itemLevel);
    static int GetItemRarityLevel(ItemID item);
    static void SetItemRarityLevel(ItemID item, int rarityLevel);
    static int GetItemSpecLevel(int specID, ItemID item);
    static void SetItemSpecLevel(int specID, ItemID item, int specLevel);
    static bool CheckIfEquipItemIsUnseen(ItemID item);
    static void SetEquipItemUnseenState(ItemID item, bool unseen);
    static int GetUpgradeCardsOfEquipType(EquipType kind);
    static void SetUpgradeCardsOfEquipType(EquipType kind, int amount);

    // Outfits

    static int GetOutfitPaidAmount(CustomizationType kind, int outfitID);
    static void SetOutfitPaidAmount(CustomizationType kind, int outfitID, int paidAmount, bool write = true);
    static bool CheckIfOutfitIsUnseen(CustomizationType kind, int outfitID);
    static void SetOutfitUnseenState(CustomizationType kind, int outfitID, bool unseen, bool write = true);
    static int GetSelectedOutfitIdOfType(CustomizationType kind);
    static void SetSelectedOutfitIdOfType(CustomizationType kind, int outfitID);

    // Loot boxes

    static int GetLootBoxesOfTypeQuantity(LootBoxType box);
    static void SetLootBoxesOfTypeQuantity(LootBoxType box, int quantity, bool write = true);
    static void AddLootBoxesOfTypeQuantity(LootBoxType box, int quantityToAdd, bool write = true);
    static int GetGuaranteeItemIDforLBtype(LootBoxType box);
    static void SetGuaranteeItemIDforLBtype(LootBoxType box, int itemID);
    static int GetGuaranteeStepsLeftForLBtype(LootBoxType box);
    static void SetGuaranteeStepsLeftForLBtype(LootBoxType box, int stepsLeft);

    // Enemies

    static inline Cached<int> currentEnemyID;
    static bool GetEnemyType() { return currentEnemyType; } // Whether it is the altered variant.
    static void SetEnemy(int enemyID, bool altered);
    static int GetEnemyLevel(int enemyID);
    static void SetEnemyLevel(int enemyID, int enemyLevel);
    // True reads into `timesUsed`, which an absent key leaves as it is; false saves it.
    static void EnemyTimesUsed_sync(int enemyID, int& timesUsed, bool readOrSave, bool write = true);

    // Planets and missions

    static inline Cached<int> planetMissionsPacksCount;
    static inline Cached<int> currLocationID;
    static inline Cached<int> nextLocationSteps;
    static void OnNewPlanetMissionsPackCreated();
    static void SetCurrLocationID(int locID);
    static void SetNextLocationSteps(int steps);
    static bool GetPlanetUnlockedByType(PlanetType planet);
    static void SetPlanetUnlockedByType(PlanetType planet);
    static bool CheckPlanetUnlockRewardReceived(PlanetType planet);
    static void SetPlanetUnlockRewardReceived(PlanetType planet);
    static float GetPlanetRotationByType(PlanetType planet);
    static void SetPlanetRotationByType(PlanetType planet, float rotation);
    static PlanetType GetPlanetTypeSelected();
    static void SetPlanetTypeSelected(PlanetType planet);
    static BackgroundID GetPlanetBGselected();
    static void SetPlanetBGselected(BackgroundID background);
    static MissionPointerState GetMissionPointerState(MissionID mission);
    static void SetMissionPointerState(MissionID mission, MissionPointerState state, bool write = true);
    static std::optional<MissionRecord> GetDataForPlanetMission(MissionID mission);
    static void SetDataForPlanetMission(MissionID mission, const MissionRecord& record, bool write = true);
    static void AddPlanetMissionAttempts(MissionID mission, int& attempts);
    static void SetLastCompleteMission(MissionID mission, int planetPointsReward, bool write = true);
    // Reading it clears it.
    static std::optional<CompletedMission> GetLastCompleteMissionAndPPrewardData();
    // Marker -1 on Earth when there is none.
    static MissionID GetCoreBoostedMissionData();
    static void SetCoreBoostedMissionData(std::optional<MissionID> mission, bool write = true);
    static int GetCoreBoostedMissionCooldownUntilLvl();
    static void SetCoreBoostedMissionCooldownUntilLvl(int lvl, bool write = true);
    static CoreBoostedState GetCoreBoostedLvlCurrState();
    static void SetCoreBoostedLvlCurrState(CoreBoostedState state, bool write = true);
    static int GetWeakenTimesUsedCurr();
    static void SetWeakenTimesUsedCurr(int times, bool write = true);
    static int GetPatrolEarningIDquantity(std::string_view earningID);
    static void SetPatrolEarningIDquantity(std::string_view earningID, int quantity);
    static Vec3 ReadVector3_byID(std::string_view id);
    static void WriteVector3_byID(std::string_view id, Vec3 vector, bool write = true);

    // Medal tournament

    static inline Cached<bool> needToShowFirstTournament;
    static inline Cached<bool> newTournamentNotification;
    static void WriteFirstTournsmentShown();
    static void WriteNewTournamentNotification(bool notificationOn);
    static std::string GetFakeOpponentNameForLbrd(int place);
    static int GetFakeOpponentPPointsForLbrd(int place);
    // Without a name, the saved one stays. Points of -1 mark the player's own place.
    static void SetFakeOpponentDataForLbrd(int place, const std::optional<std::string>& name, int ppAmount,
                                           bool write = true);
    static int GetTournamentPrevPlaceForLbrd_player();
    static void SetTournamentPrevPlaceForLbrd_player(int place);
    static TournamentState GetTournamentCurrState();
    static void SetTournamentCurrState(TournamentState state);
    static int GetTournamentEarnedPP();
    static void SetTournamentEarnedPP(int amount);
    static int GetQuantFakeOpponentsReachedHiscore();
    static void SetQuantFakeOpponentsReachedHiscore(int quantity);

    // League

    static int GetPVPpoints();
    static void SetPVPpoints(int points, bool write = true);
    static int GetPVPplace();
    static void SetPVPplace(int place, bool write = true);
    // Returns the place recorded before.
    static int RenewPVPprevPlace(int currPlace, bool write = true);
    static int GetPVPleagueID();
    static void SetPVPleagueID(int leagueID, bool write = true);
    static bool GetPVPnotificationActive();
    static void SetPVPnotificationActive(bool active, bool write = true);
    static PvpCurrState GetPVPcurrState();
    static void SetPVPcurrState(PvpCurrState state, bool write = true);
    static std::string GetPVPopponentName(int placeholderID);
    static void SetPVPopponentName(int placeholderID, const std::string& name, bool write = true);
    static PlaceAndPoints GetPVPopponentPlaceAndPoints(int placeholderID);
    static void SetPVPopponentPlaceAndPoints(int placeholderID, int place, int points, bool write = true);
    static int GetPVPlastPlaceCurrMax();
    static void SetPVPlastPlaceCurrMax(int maxPlace, bool write = true);
    static int GetPVPminPointsToWin_curr();
    static void SetPVPminPointsToWin_curr(int minPoints, bool write = true);
    static MilestoneRewardState GetPVPmilestoneRewardState(int milestoneID);
    static void SetPVPmilestoneRewardState(int milestoneID, MilestoneRewardState state, bool write = true);

    // Ads, offers, the VIP pack and rating

    static inline Cached<bool> bannerActivated;
    static bool noAds() { return noAds_permanent || noAds_temp; }
    static void SetNoAds_permanent();
    static void SetNoAds_temp(bool adsTemporaryDisabled);
    static void WriteBannerActivated();
    static bool IsIAPstarterPackReceived();
    static void OnIAPstarterPackReceived();
    static int IAPpromoLastLvlShown();
    static bool IAPstPackPromoFirstShown();
    static bool IAPsubscriptionPromoFirstShown();
    static bool LastIAPpromoShownStpackOrSubscription();
    static void OnIAPstPackPromoShown();
    static void OnIAPsubscriptionPromoShown();
    static int GetIAPsubscriptionWeeklyRewardsReceived();
    static void SetIAPsubscriptionWeeklyRewardsReceived(int quantity, bool write = true);
    static int GetIAPsubscriptionDailyRewardsReceived();
    static void SetIAPsubscriptionDailyRewardsReceived(int quantity, bool write = true);
    static bool GetIAPsubscriptionIsActive();
    static void SetIAPsubscriptionIsActive(bool isActive, bool write = true);
    static bool GetRateUsOk();
    static void SetRateUsOk();
    static bool GetRateUs_ShownFirst();
    static void SetRateUs_ShownFirst();
    static bool GetRateUs_ShownLast();
    static void SetRateUs_ShownLast();

    // The last scheduled notification of each kind

    static inline Cached<int> notificationPatrolID;
    static inline Cached<int> notificationTournamentID;
    static inline Cached<int> notificationPvpLastDayID;
    static inline Cached<int> notificationPvpRestartID;
    static inline Cached<int> notificationVipPackWeeklyID;
    static void SetNotificationPatrolID(int id);
    static void SetNotificationTournamentID(int id);
    static void SetNotificationPvpLastDayID(int id);
    static void SetNotificationPvpRestartID(int id);
    static void SetNotificationVipPackWeeklyID(int id);

    // Tracking: each of these is cleared by reading it

    static void AddTrackedUpgradesQuantity(int add, bool write = true);
    static int GetTrackedUpgradesQuantity(bool write = true);
    static void AddTrackedLootBoxesOpened(int add, bool write = true);
    static int GetTrackedLootBoxesOpened(bool write = true);
    static void TrackLastBattleResult_set(bool win, const BattleStrengths& strengths);
    // Level, won, and the four strengths times 100; all -1 when there is none.
    static std::vector<int> TrackLastBattleResult_get();

    // Moments, by an id of their owner's choosing

    // Nothing when none is stored, or what is stored is no date.
    static std::optional<DateTime> GetTimeTicks_byID(std::string_view timeID);
    // For a moment that was "now" when it was stored, such as the start of a timer. A clock turned back a
    // little only makes the timers wait for it, but one that lies further ahead than any timer runs can only
    // mean a clock set years off: it is stored and returned as now, so that what counts from it starts
    // again, rather than wait for years until the clock comes round.
    static std::optional<DateTime> GetPastTicks_byID(std::string_view timeID);
    // Longer than the league's week, the longest that any timer runs.
    static constexpr int FURTHEST_AHEAD_DAYS = 8;
    static void SetTimeTicks_byID(std::string_view timeID, std::optional<DateTime> moment);

private:
    static inline PerRun<bool> inited;
    static inline Cached<bool> tutorialBlockComplete;
    static inline Cached<bool> tutorialChargeGunComplete;
    static inline Cached<bool> tutorialEnergyShieldComplete;
    static inline Cached<bool> tutorialSwordComplete;
    static inline Cached<bool> currentEnemyType;
    static inline Cached<bool> noAds_permanent;
    static inline Cached<bool> noAds_temp;
};

} // namespace game
