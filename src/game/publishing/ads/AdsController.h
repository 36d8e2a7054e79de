#pragma once

#include <optional>

#include "engine/base/Signal.h"
#include "game/Prelude.h"

namespace game {

// What screens ask before they offer a video or lay themselves out around the banner. The publisher's SDK
// runs the ads, through NX::AD, so the answers here are constant and the requests lead nowhere.
class AdsController : public Component {
public:
    static inline Ref<AdsController> inst;

    // Whether a layout has to keep clear of the bottom of the screen.
    static bool ReservesBanner();
    // IsRVready, raising videoNotReady when the answer is no, for the warning toast: at that height, or
    // the toast's own without one.
    static bool CheckVideoReady(std::optional<float> toastY = {});
    static inline engine::Signal<std::optional<float>> videoNotReady;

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
