/*
 * Checks the record that an SDK answer is parsed into, first by a full round trip from JSON text
 * through the getters and back to text, then by raw codes set straight into its fields.
 */
#include <gtest/gtest.h>

#include "game/publishing/sdk/ads/ADParam.h"

namespace game::Zq {
namespace {

// An answer of the SDK as it arrives, every field set and in the order the record keeps them.
constexpr std::string_view ANSWER =
    R"({"palatformName":"net","msg":"ok","adName":"gift_qrtb","adType":"video","adSourceType":"s","adResult":0,)"
    R"("code":7,"ecpm":35,"isPlayAgain":0,"rewardStatus":3,"tradeId":"t1","sid":"s9","openType":"auto",)"
    R"("status":2,"error":{"errMsg":"none","errCode":"5","err_code":""}})";

TEST(ADParamTest, TheRecordReadsAndWritesTheSdksAnswer) {
    const std::optional<ADParam> param = engine::JsonFields::Parse<ADParam>(ANSWER);
    // Parse hands back an optional, and the test must stop here on an empty one, as the lines
    // below dereference it.
    ASSERT_TRUE(param);
    EXPECT_EQ(param->GetPositionName(), "gift_qrtb");
    EXPECT_EQ(param->GetResult(), ADResult::SUCCESS);
    EXPECT_EQ(param->GetEcpm(), 35);
    EXPECT_EQ(param->GetSid(), "s9");
    EXPECT_EQ(param->GetAgentName(), "net");
    EXPECT_EQ(param->GetOpenType(), "auto");
    EXPECT_EQ(param->GetTradeId(), "t1");
    // The flag is inverted: isPlayAgain is 0 in the answer and reads as true, while 1, 2 and -1
    // read as false in the table below.
    EXPECT_TRUE(param->GetIsPlayAgain());
    EXPECT_EQ(param->GetRewardStatus(), ADRewardStatus::STAGE2);
    ASSERT_TRUE(param->error);
    EXPECT_EQ(param->error->GetErrMsg(), "none");
    EXPECT_EQ(param->error->GetErrCode(), "5") << "the empty err_code gives way";
    // Compared as whole text, so the field order and the empty err_code must both survive the
    // round trip.
    EXPECT_EQ(param->ToString(), ANSWER);
    EXPECT_EQ(param->error->ToString(), R"({"errMsg":"none","errCode":"5","err_code":""})");
}

// Each row: adResult, rewardStatus, isPlayAgain, and what the record makes of them.
struct Codes {
    int adResult;
    int rewardStatus;
    int isPlayAgain;
    ADResult result;
    ADRewardStatus reward;
    bool playAgain;
};

TEST(ADParamTest, CodesOutsideTheirRangesReadAsTheFallback) {
    // An adResult of -1 or 2 reads as NOT_READY, and a rewardStatus of -1 or 5 as NO_REWARD, while
    // 4 is still STAGE3.
    for (const Codes& row : {Codes{1, 1, 1, ADResult::FAILED, ADRewardStatus::PLAQUE, false},
                             Codes{-1, 4, 2, ADResult::NOT_READY, ADRewardStatus::STAGE3, false},
                             Codes{2, 5, 0, ADResult::NOT_READY, ADRewardStatus::NO_REWARD, true},
                             Codes{0, -1, -1, ADResult::SUCCESS, ADRewardStatus::NO_REWARD, false}}) {
        const ADParam param{
            .adResult = row.adResult, .isPlayAgain = row.isPlayAgain, .rewardStatus = row.rewardStatus};
        EXPECT_EQ(param.GetResult(), row.result) << row.adResult;
        EXPECT_EQ(param.GetRewardStatus(), row.reward) << row.rewardStatus;
        EXPECT_EQ(param.GetIsPlayAgain(), row.playAgain) << row.isPlayAgain;
    }
}

} // namespace
} // namespace game::Zq
