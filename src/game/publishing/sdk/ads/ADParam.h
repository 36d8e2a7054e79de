/*
 * Describes an ad report as it arrives in JSON, with getters that give the raw fields their
 * meaning. Bind links the fields to their names, and the defaults stand for what a fresh report
 * holds before anything is read.
 */
#pragma once

#include "engine/data/JsonFields.h"

namespace game::Zq {

// GetResult casts the SDK's number straight to this type, so SUCCESS must stay 0 and FAILED 1.
enum class ADResult { NOT_READY = -1, SUCCESS, FAILED };
enum class ADRewardStatus { NO_REWARD, PLAQUE, STAGE1, STAGE2, STAGE3 };

const char* NameOf(ADResult result);

// What the SDK reports about one showing of an ad. The fields are spelt as on the wire.
struct ADParam {
    struct Error {
        void Bind(engine::JsonFields& fields);
        const std::string& GetErrMsg() const { return errMsg; }
        // The code may come under either of two names; err_code wins when both are filled.
        const std::string& GetErrCode() const { return err_code.empty() ? errCode : err_code; }
        std::string ToString() const { return engine::JsonFields::ToString(*this); }

        std::string errMsg;
        std::string errCode;
        std::string err_code;
    };

    void Bind(engine::JsonFields& fields);

    const std::string& GetPositionName() const { return adName; }
    ADResult GetResult() const;
    int GetEcpm() const { return ecpm; }
    const std::string& GetSid() const { return sid; }
    const std::string& GetAgentName() const { return palatformName; }
    const std::string& GetOpenType() const { return openType; }
    const std::string& GetTradeId() const { return tradeId; }
    // Zero means yes here, and the default of 1 means no.
    bool GetIsPlayAgain() const { return isPlayAgain == 0; }
    ADRewardStatus GetRewardStatus() const;
    std::string ToString() const { return engine::JsonFields::ToString(*this); }

    std::string palatformName;
    std::string msg;
    std::string adName;
    std::string adType;
    std::string adSourceType;
    // Starts as FAILED, so a result that was never set does not pass for a success.
    int adResult = static_cast<int>(ADResult::FAILED);
    int code = 0;
    int ecpm = 0;
    int isPlayAgain = 1;
    int rewardStatus = 0;
    std::string tradeId;
    std::string sid;
    std::string openType;
    int status = 0;
    std::optional<Error> error;
};

} // namespace game::Zq
