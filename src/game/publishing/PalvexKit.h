#pragma once

#include "engine/platform/Resources.h"
#include "game/Prelude.h"

namespace game {

// The facade of a second publisher's kit. No analytics provider stands behind it, so its events go nowhere.
class PalvexKit {
public:
    static constexpr const char* Version = "1.2.4"; // NOLINT(readability-identifier-naming): the kit's name

    enum class LevelEvents { START, FAIL, COMPLETE };
    enum class AnalyticsProvider { FIREBASE, GAME_ANALYTICS };

    // The kit's own settings, packaged with the game. Of them the game reads only the store link.
    struct Settings {
        // Null when the game is packaged without them.
        static std::shared_ptr<const Settings> Load() {
            return Resources::Find("PalvexKit/Settings")
                       ? Fields::LoadShared<Settings>("resources/PalvexKit/Settings")
                       : nullptr;
        }

        void Bind(Fields& fields) {
            fields.Optional("analyticsEnabled", analyticsEnabled);
            fields.Optional("analyticsGameKey", analyticsGameKey);
            fields.Optional("analyticsSecretKey", analyticsSecretKey);
            fields.Optional("attributionEnabled", attributionEnabled);
            fields.Optional("attributionAppToken", attributionAppToken);
            fields.Optional("adsEnabled", adsEnabled);
            fields.Optional("adsSdkKey", adsSdkKey);
            fields.Optional("interstitialUnitId", interstitialUnitId);
            fields.Optional("rewardedUnitId", rewardedUnitId);
            fields.Optional("bannerUnitId", bannerUnitId);
            fields.Optional("int_grace_time", int_grace_time);
            fields.Optional("int_grace_level", int_grace_level);
            fields.Optional("cooldown_between_INTs", cooldown_between_INTs);
            fields.Optional("cooldown_after_RVs", cooldown_after_RVs);
            fields.Optional("show_int_if_fail", show_int_if_fail);
            fields.Optional("int_in_stage", int_in_stage);
            fields.Optional("rateUsEnabled", rateUsEnabled);
            fields.Optional("googlePlayLink", googlePlayLink);
            fields.Optional("appStoreLink", appStoreLink);
        }

        bool analyticsEnabled = false;
        std::string analyticsGameKey;
        std::string analyticsSecretKey;
        bool attributionEnabled = false;
        std::string attributionAppToken;
        bool adsEnabled = false;
        std::string adsSdkKey;
        std::string interstitialUnitId;
        std::string rewardedUnitId;
        std::string bannerUnitId;
        // The pacing of interstitials: seconds and levels of grace at the start, seconds between two and
        // after a video, whether a lost fight shows one, and the stages that show one.
        int int_grace_time = 0;
        int int_grace_level = 0;
        int cooldown_between_INTs = 0;
        int cooldown_after_RVs = 0;
        bool show_int_if_fail = false;
        int int_in_stage = 0;
        bool rateUsEnabled = false;
        std::string googlePlayLink;
        std::string appStoreLink;
    };

    static void TrackLevelEvents(LevelEvents /*eventType*/, int /*levelIndex*/) {}
    static void TrackCustomEvent(const std::string& /*eventName*/, AnalyticsProvider /*analyticsProviders*/) {
    }
    static void TrackAdjustRevenueEvent(double /*price*/) {}
    static void TrackAdjustRevenueEvent(double /*price*/, const std::string& /*transactionID*/) {}
    static void OpenRateUsScreen() {}
};

} // namespace game
