#pragma once

#include <deque>
#include <map>

#include "game/publishing/sdk/AndroidBridge.h"

namespace game::Zq {

enum class AccountType {
    TRAVEL,
    WE_CHAT,
    QQ,
    EMAIL,
    PHONE,
    MINI,
    DOWNJOY,
    VIVO,
    ALI_PAY,
    COMMON,
    HUAWEI,
    XIAOMI,
    OPPO,
    COPY_RIGHT
};

// The part of the SDK's core service that talks to the publisher's accounts. An answer names only its
// action, so the handlers of an action are answered in the order in which they asked.
class AccountService {
public:
    using Handler = std::function<void(bool succeeded, const std::string& result)>;

    // Who logs in; a guest leaves it all as it is.
    struct Identity {
        AccountType accountType = AccountType::TRAVEL;
        std::string openId;
        std::string name;
        std::string head;
    };

    // What the server keeps of a player. The items are a text or a map.
    struct Progress {
        int lv = 0;
        int level = 0;
        int gold = 0;
        NativeValue itemList = std::string();
    };

    static void setGameSystemUrl(const std::string& url);
    static void SetLoginId(const std::string& accountId) {
        AndroidBridge::CallFun("setAccountId", {accountId});
    }
    static void CloseAccount() { AndroidBridge::CallFun("closeAccount"); }

    void gameSystemLogin(const Identity& who, const Progress& progress, Handler handler);
    void gameSystemQuery(const std::string& loginId, const NativeMap& itemList, Handler handler);
    void gameSystemReport(const std::string& loginId, const Progress& progress, Handler handler,
                          const std::string& goldLog = {}, const std::string& toolLog = {});
    void gameSystemBind(const std::string& loginId, const Identity& who, const std::string& verifyCode,
                        Handler handler);

    void ReportUserData(const std::string& json, Handler handler);
    void GetReportUserData(Handler handler);
    void GetMailConfig(const std::string& userId, Handler handler);
    void GetBlackConfig(const std::string& userId, Handler handler);
    void GetLoginNoticeConfig(Handler handler);
    void GetGameNoticeConfig(Handler handler);

    // Android has no calls for these, so they only take their place in the queue.
    void gameSystemQuery(Handler handler) { Await("login", std::move(handler)); }
    void gameSystemExchangeData(Handler handler) { Await("exchange", std::move(handler)); }
    void UpdateWxInfoUserData(Handler handler) { Await("updateWxInfo", std::move(handler)); }
    void ShareConfigUserData(Handler handler) { Await("shareConfig", std::move(handler)); }
    void ReceiveAwardUserData(Handler handler) { Await("receiveAward", std::move(handler)); }
    void gameSystemInviteShare(Handler handler) { Await("inviteShare", std::move(handler)); }
    void gameSystemInviteAward(Handler handler) { Await("inviteAward", std::move(handler)); }
    void gameSystemGiftPanel(Handler handler) { Await("giftPanel", std::move(handler)); }
    void gameSystemGiftShare(Handler handler) { Await("giftShare", std::move(handler)); }
    void gameSystemGiftEnter(Handler handler) { Await("giftEnter", std::move(handler)); }
    void gameSystemGiftAward(Handler handler) { Await("giftAward", std::move(handler)); }
    void gameSystemUpdateWxInfo(Handler handler) { Await("updateWxInfo", std::move(handler)); }
    void gameSystemGetRankConfig(Handler handler) { Await("rankConfig", std::move(handler)); }
    void gameSystemUpdateRankScore(Handler handler) { Await("rankUpScore", std::move(handler)); }
    void gameSystemGetRankList(Handler handler) { Await("rankList", std::move(handler)); }
    void gameSystemLockLogin(Handler handler) { Await("lock", std::move(handler)); }
    void gameSystemGetServerTime(Handler handler) { Await("time", std::move(handler)); }

protected:
    void ReportUserDataCallBack(std::string_view info);

private:
    void Await(const std::string& action, Handler handler);
    void Ask(const std::string& action, Handler handler, std::string_view method,
             const NativeArguments& arguments = {});

    std::map<std::string, std::deque<Handler>> reportUserDataCallback;
};

} // namespace game::Zq
