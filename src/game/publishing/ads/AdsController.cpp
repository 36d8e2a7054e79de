/*
 * Answers layouts and video buttons through the shared inst, so Init has to run before
 * CheckVideoReady; ReservesBanner stops at noAds and reads inst only while that is false.
 */
#include "game/publishing/ads/AdsController.h"

#include "game/core/save/PlayerPrefsController.h"

namespace game {

bool AdsController::ReservesBanner() {
    return !PlayerPrefsController::noAds() && inst->IsBannerActive();
}

bool AdsController::CheckVideoReady(std::optional<float> toastY) {
    const bool isReady = inst->IsRVready();
    if (!isReady) {
        videoNotReady.Raise(toastY);
    }
    return isReady;
}

void AdsController::ShowRewardedAd(const Action& /*onSuccessAdEvent*/, const Action& /*onFailedAdEvent*/,
                                   const Action& /*onFinishAdEvent*/, const Action& /*onStartAdEvent*/) {
    Log::Error("视频广告位-点我干啥");
}

} // namespace game
