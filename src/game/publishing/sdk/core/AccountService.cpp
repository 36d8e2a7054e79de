/*
 * Sends account requests to the platform and hands each answer to the handler that has waited
 * longest for its action. Ask queues the handler under an action and then makes the bridge call;
 * ReportUserDataCallBack later finds the queue by the action named in the answer. The action is
 * often not the bridge method's name, so the two must be kept in step separately.
 */
#include "game/publishing/sdk/core/AccountService.h"

#include "engine/base/Strings.h"
#include "game/publishing/sdk/Log.h"

namespace game::Zq {

// The address is sent with a slash at its end, added if it is absent.
void AccountService::setGameSystemUrl(const std::string& url) {
    AndroidBridge::CallFun("setGameSystemUrl", {url.ends_with('/') ? url : url + '/'});
}

// The three empty texts are a password, an e-mail address and a user name, which no account here has.
void AccountService::gameSystemLogin(const Identity& who, const Progress& progress, Handler handler) {
    Ask("login", std::move(handler), "gameSystemLogin",
        {"", "", "", progress.lv, progress.level, progress.gold, static_cast<int>(who.accountType),
         progress.itemList, who.openId, who.name, who.head});
}

// Shares the "login" queue with gameSystemLogin, so their answers are told apart by order alone.
// Apart from the id and the items, the arguments are blanks that hold their positions.
void AccountService::gameSystemQuery(const std::string& loginId, const NativeMap& itemList, Handler handler) {
    Ask("login", std::move(handler), "gameSystemQuery",
        {loginId, "", "", "", 0, 0, 0, 0, itemList, "", "", ""});
}

void AccountService::gameSystemReport(const std::string& loginId, const Progress& progress, Handler handler,
                                      const std::string& goldLog, const std::string& toolLog) {
    Ask("report", std::move(handler), "gameSystemReport",
        {loginId, progress.lv, progress.level, progress.gold, progress.itemList, goldLog, toolLog});
}

void AccountService::gameSystemBind(const std::string& loginId, const Identity& who,
                                    const std::string& verifyCode, Handler handler) {
    Ask("bind", std::move(handler), "gameSystemBind",
        {loginId, who.openId, verifyCode, who.head, who.name, static_cast<int>(who.accountType)});
}

void AccountService::ReportUserData(const std::string& json, Handler handler) {
    Ask("update", std::move(handler), "reportUserData", {json});
}

// The answer is awaited under "getinfo", while ReportUserData waits under "update", so the two
// never take each other's answers.
void AccountService::GetReportUserData(Handler handler) {
    Ask("getinfo", std::move(handler), "getReportUserData");
}

void AccountService::GetMailConfig(const std::string& userId, Handler handler) {
    Ask("mail", std::move(handler), "getMailConfig", {userId});
}

void AccountService::GetBlackConfig(const std::string& userId, Handler handler) {
    Ask("black", std::move(handler), "getBlackConfig", {userId});
}

void AccountService::GetLoginNoticeConfig(Handler handler) {
    Ask("loginNotice", std::move(handler), "getLoginNoticeConfig");
}

void AccountService::GetGameNoticeConfig(Handler handler) {
    Ask("gameNotice", std::move(handler), "getGameNoticeConfig");
}

// An empty handler is queued too, because each answer uses up one entry and a gap would pass later
// answers to the wrong handlers.
void AccountService::Await(const std::string& action, Handler handler) {
    reportUserDataCallback[action].push_back(std::move(handler));
}

void AccountService::Ask(const std::string& action, Handler handler, std::string_view method,
                         const NativeArguments& arguments) {
    // Queued before the call, so that an answer arriving during it already finds its handler.
    Await(action, std::move(handler));
    AndroidBridge::CallFun(method, arguments);
}

void AccountService::ReportUserDataCallBack(std::string_view info) {
    // An answer reads action#outcome#result. The split stops at three parts, so the result may
    // contain # signs of its own.
    const std::vector<std::string> parts = strings::Split(info, "#", 3);
    // The reply names the account, so only its kind and outcome are logged.
    Extend::Log::Debug(fmt::format("CoreManager GameParam ReportUserDataCallBack {} {}", parts[0],
                                   parts.size() > 1 ? parts[1] : ""));
    // Looked up with find, so an unknown action does not leave an empty queue behind.
    const auto queue = reportUserDataCallback.find(parts[0]);
    if (parts.size() < 3 || queue == reportUserDataCallback.end() || queue->second.empty()) {
        return;
    }
    // The handler is taken out of the queue before it runs, so it can ask for the same action
    // again and be queued afresh.
    const Handler oldest = std::move(queue->second.front());
    queue->second.pop_front();
    // Any outcome but "false" counts as success.
    Call(oldest, parts[1] != "false", parts[2]);
}

} // namespace game::Zq
