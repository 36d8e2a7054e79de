/*
 * Ties the ad report's fields to their JSON names and turns its raw numbers into enumerators,
 * replacing numbers out of range with a harmless default.
 */
#include "game/publishing/sdk/ads/ADParam.h"

namespace game::Zq {

// Any value other than NOT_READY and SUCCESS is named "Failed".
const char* NameOf(ADResult result) {
    if (result == ADResult::NOT_READY) {
        return "NotReady";
    }
    return result == ADResult::SUCCESS ? "Success" : "Failed";
}

void ADParam::Error::Bind(engine::JsonFields& fields) {
    fields.Field("errMsg", errMsg);
    fields.Field("errCode", errCode);
    fields.Field("err_code", err_code);
}

// The names must match what the SDK sends, letter for letter, including the unusual spellings.
void ADParam::Bind(engine::JsonFields& fields) {
    fields.Field("palatformName", palatformName);
    fields.Field("msg", msg);
    fields.Field("adName", adName);
    fields.Field("adType", adType);
    fields.Field("adSourceType", adSourceType);
    fields.Field("adResult", adResult);
    fields.Field("code", code);
    fields.Field("ecpm", ecpm);
    fields.Field("isPlayAgain", isPlayAgain);
    fields.Field("rewardStatus", rewardStatus);
    fields.Field("tradeId", tradeId);
    fields.Field("sid", sid);
    fields.Field("openType", openType);
    fields.Field("status", status);
    fields.Field("error", error);
}

// 0 gives SUCCESS and 1 gives FAILED; any other number, say 7, becomes NOT_READY.
ADResult ADParam::GetResult() const {
    const auto result = static_cast<ADResult>(adResult);
    return result == ADResult::SUCCESS || result == ADResult::FAILED ? result : ADResult::NOT_READY;
}

// 1 to 4 are kept, while 0, 5 or a negative number mean NO_REWARD. The range test relies on PLAQUE
// to STAGE3 staying consecutive.
ADRewardStatus ADParam::GetRewardStatus() const {
    const auto reward = static_cast<ADRewardStatus>(rewardStatus);
    return reward >= ADRewardStatus::PLAQUE && reward <= ADRewardStatus::STAGE3 ? reward
                                                                                : ADRewardStatus::NO_REWARD;
}

} // namespace game::Zq
