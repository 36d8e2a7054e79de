/*
 * Declares the SDK's social requests, each stored handler waiting for its own kind of answer. The
 * node that comes with MonoSingleton is where those answers arrive as messages.
 */
#pragma once

#include "game/publishing/sdk/AndroidBridge.h"
#include "game/publishing/sdk/MonoSingleton.h"
#include "game/publishing/sdk/SocialUserInfo.h"

namespace game::Zq {

// The numbers leave the program: they are passed to the SDK, and TYPE_WX, which is 1, is also
// saved by MyZQManager as the login type. A new value in the middle would shift those after it.
enum class LoginType {
    TYPE_NULL,
    TYPE_WX,
    TYPE_QQ,
    TYPE_FACEBOOK,
    TYPE_MSDK,
    TYPE_ALI_GAME,
    TYPE_DOWNJOY,
    TYPE_VIVO,
    TYPE_ALI_PAY,
    TYPE_COMMON,
    TYPE_HUAWEI,
    TYPE_XIAOMI,
    TYPE_OPPO,
    COPY_RIGHT
};

// The game's half of the SDK's social service. Each request has room for one handler, which a second request
// replaces and the answer uses up.
class SocialManager : public Extend::MonoSingleton<SocialManager> {
public:
    using LoginHandler = std::function<void(bool succeeded)>;
    using UserInfoHandler = std::function<void(bool succeeded, const SocialUserInfo&)>;
    using CustomerHandler = std::function<void(int code, const std::string& text)>;

    void Login(LoginType type, LoginHandler handler);
    void GetUserInfo(LoginType type, UserInfoHandler handler);
    void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl,
                        CustomerHandler handler);
    // Keeps no handler, so it needs no instance.
    static void Share(const NativeMap& attributes) { AndroidBridge::CallFun("share", {attributes}); }

private:
    bool OnMessage(std::string_view name, std::string_view argument) override;

    void LoginCallBack(std::string_view result);
    void GetUserInfoCallBack(std::string_view result);
    void WxConsumerCallBack(std::string_view result);

    LoginHandler loginCallFun;
    UserInfoHandler getUserInfoCallFun;
    CustomerHandler wxConsumerCallFun;
};

} // namespace game::Zq
