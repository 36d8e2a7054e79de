/*
 * Loads saved progress into memory once, then keeps memory and store together: a setter for a
 * cached value changes the field and writes its key in the same call. Init has to run before the
 * cached fields mean anything, and it repairs values that are absent or out of range as it reads
 * them. Currency changes share one clamped addition and may then signal the interface. Loot box
 * quantities are not cached, so they go to their keys each time.
 */
#include "game/core/save/PlayerPrefsController.h"

#include <climits>

#include "game/core/save/SaveEncodings.h"
#include "game/core/save/SaveKeys.h"
#include "game/core/sound/SoundPlayer.h"

namespace game {
namespace {

constexpr int LAST_LOOT_BOX_STAGE = 2;

// For keys that a new save starts with. Anything below 0, or below a negative first value, is replaced.
int ReadOrStart(const SaveKey<int>& key) {
    const int first = key.Absent();
    // INT_MIN stands for an absent key. It is below the lowest accepted value, so it leads to the
    // write below.
    const int stored = key.Read(INT_MIN);
    // With a first value of 5, a stored 3 or 0 is kept and -2 becomes 5. With a first value of -1,
    // a stored -1 is kept too.
    if (stored >= std::min(first, 0)) {
        return stored;
    }
    key.Write(first);
    return first;
}

// An empty name is replaced by a generated one, and a stored name goes through CutPlayerName. The
// key is written just when the result differs, so a generated name stays the same on the next
// start.
std::string ReadOrStartName() {
    const std::string stored = keys::PLAYER_NAME_KEY.Read();
    std::string name = stored.empty() ? GeneratePlayerName() : CutPlayerName(stored);
    if (name != stored) {
        keys::PLAYER_NAME_KEY.Write(name);
    }
    return name;
}

// Returns the sum for the caller to cache, so that memory and key hold the same clamped number.
// Spending 50 from a balance of 30 gives 0, not -20, and a sum too large for an int stops at the
// top.
int AddCurrency(const SaveKey<int>& key, int balance, int amount) {
    const int sum = std::max(SaturatingAdd(balance, amount), 0);
    key.Write(sum);
    return sum;
}

} // namespace

void PlayerPrefsController::Init() {
    // Sets the flag and tests its old value in one step, so a second call returns before it
    // touches a cached value.
    if (std::exchange(*inited, true)) {
        return;
    }
    sound = ReadOrStart(keys::SOUND_KEY) != 0;
    music = ReadOrStart(keys::MUSIC_KEY) != 0;
    vibro = ReadOrStart(keys::VIBRO_KEY) != 0;
    // A negative level counts as 0, the same as an absent one.
    level = std::max(keys::LEVEL_KEY.Read(0), 0);
    // Takes a new save to level 1. This has to come before the reads of the attempts and the enemy
    // below, because LevelComplete writes those keys as well.
    if (level == 0) {
        LevelComplete();
    }
    lvlAttempts = ReadOrStart(keys::LVL_ATTEMPTS_KEY);
    golda = ReadOrStart(keys::GOLD_KEY);
    cores = ReadOrStart(keys::CORES_KEY);
    planetPoints = ReadOrStart(keys::PLANET_POINTS_KEY);
    playerRobotIsDamaged = ReadOrStart(keys::PLAYER_BROKEN_KEY) > 0;
    playerName = ReadOrStartName();
    // A stored stage above the last is lowered in memory, while the key keeps its number.
    tutorialLootBoxStage = std::min(ReadOrStart(keys::TUTORIAL_LOOTBOX), LAST_LOOT_BOX_STAGE);
    // These flags have bool keys and are read without writing anything back. The block, charge
    // gun, energy shield and sword flags below are ints, which ReadOrStart also writes when they
    // are absent.
    tutorialIAP_Complete = keys::TUTORIAL_IAP.Read();
    tutorialMergeComplete = keys::TUTORIAL_MRG.Read();
    tutorialUpgradeComplete = keys::TUTORIAL_UPGR.Read();
    tutorialPvpComplete = keys::TUTORIAL_PVP.Read();
    tutorialBlockComplete = ReadOrStart(keys::TUTORIAL_BLOCK) > 0;
    tutorialChargeGunComplete = ReadOrStart(keys::TUTORIAL_CHARGE_GUN) > 0;
    tutorialEnergyShieldComplete = ReadOrStart(keys::TUTORIAL_ENERGY_SHIELD) > 0;
    tutorialSwordComplete = ReadOrStart(keys::TUTORIAL_SWORD) > 0;
    mergeUnlocked = keys::MERGE_UNLOCKED.Read();
    currentEnemyID = ReadOrStart(keys::ENEMY_ID_KEY);
    currentEnemyType = ReadOrStart(keys::ENEMY_TYPE_KEY) > 0;
    planetMissionsPacksCount = keys::PLANET_MISSIONS_PACKS_COUNT.Read();
    currLocationID = ReadOrStart(keys::CURR_LOC_ID_KEY);
    nextLocationSteps = ReadOrStart(keys::NEXT_LOC_STEPS_KEY);
    needToShowFirstTournament = keys::NEED_TO_SHOW_FIRST_TOURNAMENT.Read();
    newTournamentNotification = keys::NEW_TOURNAMENT_NOTIFICATION.Read();
    noAds_permanent = keys::NO_ADS_PERMANENT.Read();
    noAds_temp = keys::NO_ADS_TEMP.Read();
    bannerActivated = keys::BANNER_ACTIVATED.Read() > 0;
    notificationPatrolID = ReadOrStart(keys::NOTIFICATION_PATROL_ID_KEY);
    notificationTournamentID = ReadOrStart(keys::NOTIFICATION_TOURNAMENT_ID_KEY);
    notificationPvpLastDayID = ReadOrStart(keys::NOTIFICATION_PVP_LAST_DAY_ID_KEY);
    notificationPvpRestartID = ReadOrStart(keys::NOTIFICATION_PVP_RESTART_ID_KEY);
    notificationVipPackWeeklyID = ReadOrStart(keys::NOTIFICATION_VIP_PACK_WEEKLY_ID_KEY);
}

void PlayerPrefsController::WriteSound(bool enabled) {
    sound = enabled;
    keys::SOUND_KEY.Write(enabled ? 1 : 0);
    // The sound player is told at once if there is one; without it the setting is still saved.
    if (SoundPlayer* player = SoundPlayer::inst()) {
        player->WriteSound(enabled);
    }
}

void PlayerPrefsController::WriteMusic(bool enabled) {
    music = enabled;
    keys::MUSIC_KEY.Write(enabled ? 1 : 0);
}

void PlayerPrefsController::WriteVibro(bool enabled) {
    vibro = enabled;
    keys::VIBRO_KEY.Write(enabled ? 1 : 0);
}

// Moves to the next level and resets what belongs to the old one: the attempts go to 0 and the
// enemy ID to -1. Init also uses it to start a new save.
void PlayerPrefsController::LevelComplete() {
    level = SaturatingAdd(level, 1);
    lvlAttempts = 0;
    currentEnemyID = -1;
    keys::LEVEL_KEY.Write(level);
    keys::LVL_ATTEMPTS_KEY.Write(lvlAttempts);
    keys::ENEMY_ID_KEY.Write(currentEnemyID);
}

void PlayerPrefsController::AddLvlAttemptsCount() {
    lvlAttempts = SaturatingAdd(lvlAttempts, 1);
    keys::LVL_ATTEMPTS_KEY.Write(lvlAttempts);
}

void PlayerPrefsController::SetPlayerRobotIsDamaged(bool damaged) {
    playerRobotIsDamaged = damaged;
    keys::PLAYER_BROKEN_KEY.Write(damaged ? 1 : 0);
}

// The name is stored as given. CutPlayerName is applied when Init next loads it, and an empty name
// would then be replaced by a generated one.
void PlayerPrefsController::WritePlayerName(const std::string& name) {
    playerName = name;
    keys::PLAYER_NAME_KEY.Write(name);
}

void PlayerPrefsController::AddGolda(int amount, bool updateTxt, bool checkNotifs) {
    Log::Error("AddGolda==>{}", amount);
    // The new sum is in place before the signals are raised, so a listener that reads golda sees
    // it.
    golda = AddCurrency(keys::GOLD_KEY, golda, amount);
    if (updateTxt) {
        goldaToShow.Raise();
    }
    if (checkNotifs) {
        badgesToCheck.Raise(Holding::GOLDA);
    }
}

bool PlayerPrefsController::HasRoomForGolda(int amount) {
    // Subtracts from the top instead of adding to the balance, which could overflow. With 10 below
    // the top, 10 fits and 11 does not. A negative amount fits at any balance.
    return amount <= INT_MAX - std::max(*golda, 0);
}

// Works as AddGolda does, with a key and a counter signal of its own.
void PlayerPrefsController::AddCores(int amount, bool updateTxt, bool checkNotifs) {
    cores = AddCurrency(keys::CORES_KEY, cores, amount);
    if (updateTxt) {
        coresToShow.Raise();
    }
    if (checkNotifs) {
        badgesToCheck.Raise(Holding::CORES);
    }
}

// Clamped like the other sums, but raises no signal, so a display of the points has to be
// refreshed by other means.
void PlayerPrefsController::AddPlanetPoints(int amount) {
    planetPoints = AddCurrency(keys::PLANET_POINTS_KEY, planetPoints, amount);
}

void PlayerPrefsController::AddTutorialLootBoxStage() {
    // Stops at 2, one past the two lesson stages that Lessons names. The count goes on from the
    // stage in memory, so after a rewind to 0 this writes 1, even over a stored 2.
    if (tutorialLootBoxStage < LAST_LOOT_BOX_STAGE) {
        tutorialLootBoxStage = tutorialLootBoxStage + 1;
        keys::TUTORIAL_LOOTBOX.Write(tutorialLootBoxStage);
    }
}

void PlayerPrefsController::SetTutorialIAP_Complete() {
    tutorialIAP_Complete = true;
    keys::TUTORIAL_IAP.Write(true);
}

void PlayerPrefsController::SetTutorialMergeComplete() {
    tutorialMergeComplete = true;
    keys::TUTORIAL_MRG.Write(true);
}

void PlayerPrefsController::SetTutorialUpgradeComplete() {
    tutorialUpgradeComplete = true;
    keys::TUTORIAL_UPGR.Write(true);
}

void PlayerPrefsController::SetTutorialPvpComplete() {
    tutorialPvpComplete = true;
    keys::TUTORIAL_PVP.Write(true);
}

void PlayerPrefsController::SetTutorialBlockComplete() {
    tutorialBlockComplete = true;
    // Written as 1 rather than true because the key holds an int, which Init reads as done when it
    // is above 0. The three setters below do the same.
    keys::TUTORIAL_BLOCK.Write(1);
}

void PlayerPrefsController::SetTutorialChargeGunComplete() {
    tutorialChargeGunComplete = true;
    keys::TUTORIAL_CHARGE_GUN.Write(1);
}

void PlayerPrefsController::SetTutorialEnergyShieldComplete() {
    tutorialEnergyShieldComplete = true;
    keys::TUTORIAL_ENERGY_SHIELD.Write(1);
}

void PlayerPrefsController::SetTutorialSwordComplete() {
    tutorialSwordComplete = true;
    keys::TUTORIAL_SWORD.Write(1);
}

int PlayerPrefsController::GetLootBoxesOfTypeQuantity(LootBoxType box) {
    return keys::LOOT_BOXES_OF_TYPE(box).Read();
}

// The quantity is stored as given, with no clamp. The badge signal is raised even when `write` is
// false or the number has not changed.
void PlayerPrefsController::SetLootBoxesOfTypeQuantity(LootBoxType box, int quantity, bool write) {
    keys::LOOT_BOXES_OF_TYPE(box).Write(quantity, write);
    badgesToCheck.Raise(Holding::LOOT_BOXES);
}

void PlayerPrefsController::AddLootBoxesOfTypeQuantity(LootBoxType box, int quantityToAdd, bool write) {
    // Goes through the setter, so the badges are signalled once for each addition. The sum stops
    // at the largest int instead of wrapping round.
    SetLootBoxesOfTypeQuantity(box, SaturatingAdd(GetLootBoxesOfTypeQuantity(box), quantityToAdd), write);
}

} // namespace game
