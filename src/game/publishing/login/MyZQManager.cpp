/*
 * Turns a guest or WeChat login into an account id that is kept in the preferences and handed to
 * CoreManager. A guest goes straight to LogInAs; a WeChat login first fetches the social profile,
 * makes an Identity of it and then takes the same path. Binding fetches the profile too, but
 * attaches it to the id already stored. Init has to run before the requests, since it gives
 * CoreManager the server's address.
 */
#include "game/publishing/login/MyZQManager.h"

#include "engine/platform/Preferences.h"
#include "game/publishing/GameCtrl.h"
#include "game/publishing/Services.h"
#include "game/publishing/sdk/SocialManager.h"
#include "game/publishing/sdk/core/CoreManager.h"

namespace game::NX {
namespace {

using Zq::CoreManager;
using Zq::SocialUserInfo;
using Identity = Zq::AccountService::Identity;

constexpr const char* LOGIN_ID_KEY = "ZqLoginId";
constexpr const char* NICKNAME_KEY = "wx_nike_name";
constexpr const char* HEAD_IMAGE_KEY = "Zq_wx_icon";
constexpr const char* LOGIN_TYPE_KEY = "Zq_Login_Type";
constexpr int REPORT_RETRIES = 5;

Identity IdentityOf(const SocialUserInfo& user) {
    return {Zq::AccountType::WE_CHAT, user.openid, user.nickname, user.headimgUrl};
}

void GetSocialUser(Zq::SocialManager::UserInfoHandler handler) {
    Zq::SocialManager::Instance()->GetUserInfo(Zq::LoginType::TYPE_WX, std::move(handler));
}

// A nickname already stored is kept, while the head image is replaced each time.
void StoreSocialProfile(const Identity& who) {
    if (Preferences::GetText(NICKNAME_KEY).empty()) {
        Preferences::SetText(NICKNAME_KEY, who.name);
    }
    Preferences::SetText(HEAD_IMAGE_KEY, who.head);
}

// False when the reply names no account.
bool StoreAccount(const std::string& reply) {
    // A reply that is not JSON becomes an empty value, so it ends in the same empty id as one
    // without a player. For example, {"body":{"player":{"loginId":"42"}}} yields 42.
    const Json player = Json::Parse(reply).value_or(Json())["body"]["player"];
    const std::string id = player["loginId"].Text();
    if (id.empty()) {
        return false;
    }
    // The preference serves later starts, and CoreManager gets the id for this run.
    Preferences::SetText(LOGIN_ID_KEY, id);
    Preferences::Flush();
    CoreManager::SetLoginId(id);
    return true;
}

void LogInAs(const Identity& who, const MyZQManager::Callback& callback) {
    CoreManager::Instance()->gameSystemLogin(
        who, {}, [who, callback](bool succeeded, const std::string& reply) {
            const bool isSocial = who.accountType == Zq::AccountType::WE_CHAT;
            // A successful request is not enough: the reply must also name an account.
            // StoreAccount is not run at all when the request failed.
            if (!succeeded || !StoreAccount(reply)) {
                Log::Write(LogLevel::INFO, isSocial ? "wechat login fail ！" : "login fail！");
                Call(callback, false, "登录失败");
                return;
            }
            Log::Info("{}login succ", isSocial ? "wechat " : "");
            if (isSocial) {
                StoreSocialProfile(who);
            }
            Call(callback, true, "登录成功");
        });
}

void LoginWeChat(const MyZQManager::Callback& callback) {
    GetSocialUser([callback](bool succeeded, const SocialUserInfo& user) {
        if (!succeeded) {
            Call(callback, false, "获取用户信息失败，请重试!");
        } else if (user.openid.empty()) {
            Log::Info("get fail OpenID");
            Call(callback, false, "获取微信信息失败");
        } else {
            LogInAs(IdentityOf(user), callback);
        }
    });
}

// The stored id stays as it is. The reply is passed on unread, and the profile and login type are
// written only once the request has succeeded.
void BindTo(const Identity& who, const MyZQManager::Callback& callback) {
    const auto onReply = [who, callback](bool succeeded, const std::string& reply) {
        if (!succeeded) {
            Log::Info("绑定失败！");
            Call(callback, false, "");
            return;
        }
        StoreSocialProfile(who);
        Preferences::SetInt(LOGIN_TYPE_KEY, static_cast<int>(Zq::LoginType::TYPE_WX));
        Log::Info("绑定成功");
        Call(callback, true, reply);
    };
    CoreManager::Instance()->gameSystemBind(MyZQManager::loginId(), who, "", onReply);
}

// Each failed reply sends the next attempt at once, with one retry fewer. Starting from 5, the
// counter runs 5, 4, 3, 2, 1, 0, so at most six requests go out.
void SendReport(const std::string& items, int retriesLeft) {
    const auto onReply = [items, retriesLeft](bool succeeded, const std::string&) {
        Log::Info("{}---result", succeeded ? "succ" : "fail");
        if (!succeeded && retriesLeft > 0) {
            SendReport(items, retriesLeft - 1);
        }
    };
    CoreManager::Instance()->gameSystemReport(MyZQManager::loginId(), {.itemList = items}, onReply);
}

} // namespace

void MyZQManager::Init() {
    CoreManager::setGameSystemUrl(Services::Get().accountServer);
    GameCtrl::MyDebug("init ZQMANAGER");
    // On a first start there is no id to restore; StoreAccount sets it after the login.
    if (!loginId().empty()) {
        CoreManager::SetLoginId(loginId());
    }
}

std::string MyZQManager::loginId() {
    return Preferences::GetText(LOGIN_ID_KEY);
}

void MyZQManager::Login(bool isWeChat, const Callback& callback) {
    if (isWeChat) {
        LoginWeChat(callback);
    } else {
        LogInAs({}, callback);
    }
}

void MyZQManager::BindWxLogin(Callback callback) {
    GetSocialUser([callback = std::move(callback)](bool succeeded, const SocialUserInfo& user) {
        if (!succeeded) {
            Log::Info("获取用户信息失败！False");
            Call(callback, false, "");
        } else if (user.openid.empty()) {
            Log::Info("get fail OpenID");
        } else {
            BindTo(IdentityOf(user), callback);
        }
    });
}

void MyZQManager::GameSystemReport(const std::string& mjsonData) {
    if (!mjsonData.empty()) {
        SendReport(mjsonData, REPORT_RETRIES);
    }
}

} // namespace game::NX
