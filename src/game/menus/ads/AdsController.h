#pragma once

#include "game/battle/popups/OopsMsg.h"

namespace game {

// What screens ask before they offer a video or lay themselves out around the banner. The publisher's SDK
// runs the ads, through NX::AD, so the answers here are constant and the requests lead nowhere.
class AdsController : public Component {
public:
    static inline Ref<AdsController> inst;

    // Whether a layout has to keep clear of the bottom of the screen.
    static bool ReservesBanner();
    // IsRVready, with the warning toast when the answer is no.
    static bool CheckVideoReady(float toastY = OopsMsg::stdStartY);

    void Init() { inst = this; }

    bool IsBannerActive() const { return true; }
    bool IsRVready() const { return true; }

    void ShowBanner() {}
    void HideBanner() {}
    void Interstitial_LevelFinished(bool /*win*/) {}
    // Plays nothing and never answers.
    void ShowRewardedAd(const Action& onSuccessAdEvent, const Action& onFailedAdEvent = {},
                        const Action& onFinishAdEvent = {}, const Action& onStartAdEvent = {});
};

} // namespace game
