/*
 * Declares one typed constant for each entry of a player's save, so that the code writing an entry
 * and the code reading it share one text, one type and one default. The text in the braces names
 * the entry, and the second value is the answer when nothing was saved. Enum entries have no
 * second value, so they read as the enumerator numbered 0. The constants are inline, so all
 * sources that include them share one object for each.
 */
#pragma once

#include "game/core/save/SaveKey.h"

// The format of a player's save: every key with its type and, where that is not zero, false or empty,
// what it reads as when absent. None may ever change. Only the save store includes this.

namespace game::keys {

// Settings
inline const SaveKey<int> SOUND_KEY{"s_id006", 1};
// An absent setting reads 1, so music is on in a new save. It is an int where later flags are
// bool, and the type belongs to the format as much as the text does.
inline const SaveKey<int> MUSIC_KEY{"s_id007", 1};
inline const SaveKey<int> VIBRO_KEY{"s_id009", 1};

// Progress and currencies
inline const SaveKey<int> LEVEL_KEY{"s_id008", 1};
inline const SaveKey<int> LVL_ATTEMPTS_KEY{"s_id0018"};
inline const SaveKey<int> GOLD_KEY{"s_id010"};
inline const SaveKey<int> CORES_KEY{"s_id011cor"};
inline const SaveKey<int> PLANET_POINTS_KEY{"s_id0114"};
inline const SaveKey<int> PLAYER_BROKEN_KEY{"plr_03314"};
inline const SaveKey<std::string> PLAYER_NAME_KEY{"plr_03382"};

// Tutorials
inline const SaveKey<int> TUTORIAL_LOOTBOX{"s_id02t"};
inline const SaveKey<bool> TUTORIAL_IAP{"s_id02iap"};
inline const SaveKey<bool> TUTORIAL_MRG{"s_id02mrg"};
inline const SaveKey<bool> TUTORIAL_UPGR{"s_id02upgr"};
inline const SaveKey<bool> TUTORIAL_PVP{"s_id02pvp"};
// This text is also the beginning of the other tutorial texts, such as s_id02t and s_id02chg, so
// compare texts whole when looking for an entry.
inline const SaveKey<int> TUTORIAL_BLOCK{"s_id02"};
inline const SaveKey<int> TUTORIAL_CHARGE_GUN{"s_id02chg"};
inline const SaveKey<int> TUTORIAL_ENERGY_SHIELD{"s_id02ensh"};
inline const SaveKey<int> TUTORIAL_SWORD{"s_id02swrd"};

// Items, slots and upgrade cards
inline const SaveKey<bool> MERGE_UNLOCKED{"s_id22298"};
// The -1 keeps a count that was never saved apart from a saved count of 0.
inline const SaveKey<int> EQUIP_ITEM_ID_INSTANCES_QUANT{"s_id085_", -1};
// Reads true when absent, so an instance counts as alive until false is saved for it.
inline const SaveKey<bool> EQUIP_ITEM_ID_INSTANCE_IS_ALIVE{"id_3d95l_", true};
// With nothing saved, this and the sub-id below both read -1, which together equal a default
// ItemID of (-1, -1) and not item 0.
inline const SaveKey<int> EQUIPSLOT_SELECTED_ITEM_ID{"s_id015_", -1};
inline const SaveKey<int> EQUIPSLOT_SELECTED_ITEM_SUB_ID{"s_id0155_", -1};
inline const SaveKey<int> ITEM_PAID_AMOUNT{"s_id016_"};
// Level and rarity start from 1 here while the spec level starts from 0, so the three cannot share
// one default.
inline const SaveKey<int> EQUIP_ITEM_LEVEL{"44p5ng_", 1};
inline const SaveKey<int> EQUIP_ITEM_RARITY_LEVEL{"44lt0e_", 1};
inline const SaveKey<int> EQUIP_ITEM_SPEC_LEVEL{"44p5fa_"};
inline const SaveKey<bool> NEW_UNSEEN_EQUIP{"8k4lgg1eq_"};
inline const SaveKey<int> UPGRADE_CARDS_OF_EQUIPTYPE{"m_id0175_"};

// Outfits
inline const SaveKey<int> OUTFIT_PAID_AMOUNT_OF_TYPE_AND_ID{"c_721d_"};
inline const SaveKey<bool> NEW_UNSEEN_OUTFIT_OF_TYPE_AND_ID{"c_732d_"};
inline const SaveKey<int> OUTFIT_SELECTED_ID_OF_TYPE{"c_733d_"};

// Loot boxes
inline const SaveKey<int> LOOT_BOXES_OF_TYPE{"sid_43505_"};
inline const SaveKey<int> GUARANTEE_ITEM_ID_FOR_LBTYPE{"sid_43733_", -1};
inline const SaveKey<int> GUARANTEE_STEPS_LEFT_FOR_LBTYPE{"sid_43622_", -1};

// Enemies
inline const SaveKey<int> ENEMY_ID_KEY{"enm_3814", -1};
inline const SaveKey<int> ENEMY_TYPE_KEY{"enm_3814_t"};
inline const SaveKey<int> ENEMY_LEVEL_KEY{"enm_x0uj4_"};
inline const SaveKey<int> ENEMY_TIMES_USED_ID{"enm_d_"};

// Planets and missions
inline const SaveKey<int> PLANET_MISSIONS_PACKS_COUNT{"m_7954c"};
inline const SaveKey<int> CURR_LOC_ID_KEY{"lc_95681"};
inline const SaveKey<int> NEXT_LOC_STEPS_KEY{"lc_17404"};
inline const SaveKey<bool> PLANET_UNLOCKED_BY_TYPE{"m_7943_"};
inline const SaveKey<bool> PLANET_UNLOCK_REWARD_RECEIVED_BY_TYPE{"m_7h3_"};
// Absent reads -1, so a saved rotation of 0 can be told from none saved.
inline const SaveKey<float> PLANET_ROTATION_BY_TYPE{"m_79444_", -1};
// Absent reads as number 0, which is EARTH. Putting another planet ahead of EARTH in PlanetType
// would change that, and would shift the meaning of every planet number already saved.
inline const SaveKey<PlanetType> PLANET_TYPE_SELECTED{"m_7945"};
inline const SaveKey<PlanetType> PLANET_BG_SELECTED_PLANET_TYPE{"m_7953"};
// Together with the planet type above, this makes up a BackgroundID. When both are absent they
// give EARTH and 0, the record's own defaults. Copy the text whole, since m_7954c is a different
// entry.
inline const SaveKey<int> PLANET_BG_SELECTED_BG_ID{"m_7954"};
inline const SaveKey<MissionPointerState> PLANET_MPOINTER_STATE{"m_7938_"};
inline const SaveKey<std::string> PLANET_MISSION_DATA{"m_7939_"};
inline const SaveKey<bool> PLANET_MISSION_WEAKEN{"m_793f_"};
inline const SaveKey<int> PLANET_MISSION_ATTEMPTS{"m_792n_"};
inline const SaveKey<std::string> PLANET_LAST_COMPLETE_MISSION_PP_REWARD{"m_79578"};
inline const SaveKey<std::string> PLANET_MISSION_CORE_BOOSTED{"m_793c"};
inline const SaveKey<int> CORE_BOOSTED_MISSION_COOLDOWN_UNTIL_LVL{"m_78p", -1};
inline const SaveKey<CoreBoostedState> CORE_BOOSTED_MISSION_STATE{"m_78d"};
inline const SaveKey<int> WEAKEN_TIMES_USED_CURR{"w12k"};
inline const SaveKey<int> PATROL_EARNING_ID_QUANTITY{"enm_5042_"};
inline const SaveKey<float> VECTOR_3_ID_COMPONET{"hf773k_"};

// Medal tournament
inline const SaveKey<bool> NEED_TO_SHOW_FIRST_TOURNAMENT{"mn4489", true};
inline const SaveKey<bool> NEW_TOURNAMENT_NOTIFICATION{"mn4490"};
inline const SaveKey<std::string> FAKE_OPPONENT_NAME_FOR_LBRD_KEY{"mn4492n_"};
inline const SaveKey<int> FAKE_OPPONENT_PPOINTS_FOR_LBRD_KEY{"mn4492a_", -1};
inline const SaveKey<int> TOURNAMENT_PREVIOUS_PLACE_FOR_LBRD_PLAYER_KEY{"mn4493a", -1};
inline const SaveKey<TournamentState> TOURNAMENT_STATE_KEY{"mn4491"};
inline const SaveKey<int> TOURNAMENT_EARNED_PP_KEY{"mn4488p"};
inline const SaveKey<int> TOURNAMENT_QUANT_FAKE_OPPONENTS_REACHED_HISCORE{"mn4383"};

// League
inline const SaveKey<int> PVP_POINTS_KEY{"km11910"};
inline const SaveKey<int> PVP_REAL_PLAYER_PLACE_KEY{"km11920", -1};
inline const SaveKey<int> PVP_REAL_PLAYER_PREV_PLACE_KEY{"km11820", -1};
inline const SaveKey<int> PVP_REAL_PLAYER_LEAGUE_ID{"km1192p", -1};
inline const SaveKey<bool> PVP_NOTIFICATION_KEY{"km11911"};
// Absent is OFF, whereas the tournament's state starts at COOLDOWN. The number 0 means different
// things in the two enums, so a raw number must not pass from one to the other.
inline const SaveKey<PvpCurrState> PVP_CURR_STATE_KEY{"km1191j"};
inline const SaveKey<std::string> PVP_NAME_OPPONENT_PLACEHOLDER_ID{"km1192n_"};
inline const SaveKey<std::string> PVP_PLACE_POINTS_OPPONENT_PLACEHOLDER_ID{"km1193n_"};
inline const SaveKey<int> PVP_LAST_PLACE_MAX_CURR_KEY{"km11914", 50000};
inline const SaveKey<int> PVP_MIN_POINTS_To_WIN_CURR_KEY{"km119g", 1600000};
// Absent is REWARD_AWAITING, so a milestone with nothing saved is not taken for a granted or
// collected one.
inline const SaveKey<MilestoneRewardState> PVP_MILESTONE_REWARD_STATE_ID_KEY{"km118u_"};

// Ads, offers, the VIP pack and rating
inline const SaveKey<bool> NO_ADS_PERMANENT{"s_id893"};
inline const SaveKey<bool> NO_ADS_TEMP{"s_id892"};
inline const SaveKey<int> BANNER_ACTIVATED{"s_id8944"};
inline const SaveKey<bool> IAP_STARTER_PACK_OK{"s_id897"};
inline const SaveKey<int> IAP_PROMO_LAST_LVL_SHOWN{"s_id893a"};
inline const SaveKey<bool> IAP_STARTER_PACK_PROMO_FIRST_SHOWN{"s_id884b"};
inline const SaveKey<bool> IAP_SUBSCRIPTION_PROMO_FIRST_SHOWN{"s_id885b"};
inline const SaveKey<bool> IAP_LAST_SHOWN_PROMO_STPACK_OR_SUBSCRIPTION{"s_id883a"};
inline const SaveKey<int> IAP_SUBSCRIPTION_WEEKLY_REWARDS_RECEIVED{"s_id895n"};
inline const SaveKey<int> IAP_SUBSCRIPTION_DAILY_REWARDS_RECEIVED{"s_id896n"};
inline const SaveKey<bool> IAP_SUBSCRIPTION_ACTIVE_KEY{"s_id89k"};
inline const SaveKey<bool> RATE_US_OK{"s0id4434"};
inline const SaveKey<bool> RATE_US_SHOWN_FIRST{"s0id4479"};
inline const SaveKey<bool> RATE_US_SHOWN_LAST{"s0id44ag"};

// The last scheduled notification of each kind
inline const SaveKey<int> NOTIFICATION_PATROL_ID_KEY{"n_id6735"};
inline const SaveKey<int> NOTIFICATION_TOURNAMENT_ID_KEY{"n_id6737"};
inline const SaveKey<int> NOTIFICATION_PVP_LAST_DAY_ID_KEY{"n_id6749"};
inline const SaveKey<int> NOTIFICATION_PVP_RESTART_ID_KEY{"n_id6755"};
inline const SaveKey<int> NOTIFICATION_VIP_PACK_WEEKLY_ID_KEY{"n_id6729"};

// Tracking: each of these is cleared by reading it
inline const SaveKey<int> TRACK_UPGRADES_DONE{"t_06jl"};
// Once read, it gives 0 until it is written again, so a caller that needs the number twice must
// keep its own copy.
inline const SaveKey<int> TRACK_LOOT_BOXES_OPENED{"t_07jl"};
inline const SaveKey<std::string> TRACK_LAST_BATTLE_RESULT{"t_11jl"};

// Moments, by an id of their owner's choosing
inline const SaveKey<std::string> TIME_TICKS_ID_KEY{"s_id0955_"};

} // namespace game::keys
