/*
 * Sends requests to the SDK and turns its text answers back into typed calls. A request stores its
 * handler and then calls the SDK by name; the answer comes in through OnMessage, which picks the
 * receiver, and the receiver parses the text and calls the handler.
 */
#include "game/publishing/sdk/SocialManager.h"

#include "engine/base/Strings.h"
#include "game/publishing/sdk/Log.h"

namespace game::Zq {

void SocialManager::Login(LoginType type, LoginHandler handler) {
    // Stored before the call, so an answer that comes during it already finds its handler.
    loginCallFun = std::move(handler);
    AndroidBridge::CallFun("login", {static_cast<int>(type)});
}

void SocialManager::GetUserInfo(LoginType type, UserInfoHandler handler) {
    getUserInfoCallFun = std::move(handler);
    AndroidBridge::CallFun("getUserInfo", {static_cast<int>(type)});
}

void SocialManager::OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl,
                                   CustomerHandler handler) {
    wxConsumerCallFun = std::move(handler);
    AndroidBridge::CallFun("openWxCustomer", {companyId, costumerUrl});
}

bool SocialManager::OnMessage(std::string_view name, std::string_view argument) {
    static constexpr Receiver RECEIVERS[] = {
        {"LoginCallBack", &SocialManager::LoginCallBack},
        {"GetUserInfoCallBack", &SocialManager::GetUserInfoCallBack},
        {"WxConsumerCallBack", &SocialManager::WxConsumerCallBack},
    };
    return Dispatch(RECEIVERS, name, argument);
}

void SocialManager::LoginCallBack(std::string_view result) {
    Extend::Log::Debug(fmt::format("Social LoginCallBack result = {}", result));
    // Any text other than exactly "true" counts as a failure.
    CallOnce(loginCallFun, result == "true");
}

void SocialManager::GetUserInfoCallBack(std::string_view result) {
    constexpr std::string_view SUCCESS = "#true";
    // The outcome is a suffix: {"openid":"a"}#true gives success and the JSON before the mark.
    // Without the suffix the text is dropped, and the handler gets false with an empty user. A
    // bare "#true" is a success with an empty user, so callers still have to check openid.
    const bool succeeded = result.ends_with(SUCCESS);
    const std::string_view json = succeeded ? result.substr(0, result.size() - SUCCESS.size()) : "";
    const auto user = strings::IsBlank(json) ? SocialUserInfo{} : JsonFields::Parse<SocialUserInfo>(json);
    if (!user) {
        Log::Warning("SocialManager ignores a malformed GetUserInfoCallBack");
        return;
    }
    Extend::Log::Debug(fmt::format("Social result = {}#{}", user->ForLog(), succeeded));
    CallOnce(getUserInfoCallFun, succeeded, *user);
}

void SocialManager::WxConsumerCallBack(std::string_view result) {
    Extend::Log::Debug(fmt::format("Social WxConsumerCallBack result = {}", result));
    const std::vector<std::string> parts = strings::Split(result, "#", 2);
    // For example, "0#ok" gives code 0 and the text "ok".
    const std::optional<int> code = strings::ToInteger(parts.front());
    if (parts.size() < 2 || !code) {
        Log::Warning("SocialManager ignores a malformed WxConsumerCallBack");
        return;
    }
    CallOnce(wxConsumerCallFun, *code, parts[1]);
}

} // namespace game::Zq
