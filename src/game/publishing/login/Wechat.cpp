/*
 * Keeps one social record in memory, backed by the credential store, and one waiting action. The
 * answer handlers update the record and release the action.
 */
#include "game/publishing/login/Wechat.h"

#include "engine/base/Strings.h"
#include "engine/platform/Credentials.h"
#include "game/publishing/GameTest.h"

namespace game::NX {
namespace {

constexpr const char* CREDENTIAL = "wechat_userinfo";

PerRun<bool> wasRead;
PerRun<std::optional<WechatUserInfo>> userInfo;
PerRun<Action> waiting;

// The nickname and head image may be blank; only these two fields decide whether a user counts as
// logged in.
bool IsComplete(const WechatUserInfo& user) {
    return !strings::IsBlank(user.openid) && !strings::IsBlank(user.accesstoken);
}

void Remember(const WechatUserInfo& user) {
    // Marks the store as read, so that UserInfo does not later overwrite this answer with the
    // older stored record.
    wasRead = true;
    userInfo->reset();
    if (IsComplete(user)) {
        userInfo = user;
        Credentials::Write(CREDENTIAL, JsonFields::ToString(user));
    }
}

} // namespace

const std::optional<WechatUserInfo>& Wechat::UserInfo() {
    if (!std::exchange(*wasRead, true)) {
        userInfo = JsonFields::Parse<WechatUserInfo>(Credentials::Read(CREDENTIAL));
    }
    return userInfo;
}

bool Wechat::isLogined() {
    return UserInfo() && IsComplete(*UserInfo());
}

void Wechat::Login(Action onLogined) {
    waiting = std::move(onLogined);
    if (isLogined()) {
        CallOnce(*waiting);
    } else {
        Log::Info("A social login begins");
    }
}

void Wechat::Login_Test(Action onLogined) {
    waiting = std::move(onLogined);
    if (GameTest::isEnabled()) {
        onWechatGetUserInfo(
            true, WechatUserInfo{"openid", "placeholder", "我的昵称", "https://example.invalid/head.png"});
    }
}

void Wechat::onWechatLogined(bool succeeded) {
    Log::Info("Social login: {}", succeeded);
    // After a success the action goes on waiting for onWechatGetUserInfo. A failure runs the same
    // action, which is given no result, so isLogined is what tells the outcomes apart.
    if (!succeeded) {
        CallOnce(*waiting);
    }
}

void Wechat::onWechatGetUserInfo(bool succeeded, const std::optional<WechatUserInfo>& user) {
    Log::Info("Social user: {} {}", succeeded, user ? user->ForLog() : "");
    if (user) {
        Remember(*user);
    }
    CallOnce(*waiting);
}

} // namespace game::NX
