#pragma once

#include "game/Prelude.h"
#include "game/publishing/sdk/SocialUserInfo.h"

namespace game::NX {

using WechatUserInfo = Zq::SocialUserInfo;

// Remembers a social login between runs. The record holds an access token, so it is kept with the
// credentials and never in the save.
class Wechat {
public:
    static const std::optional<WechatUserInfo>& UserInfo();
    static bool isLogined();

    // Calls back at once when logged in, and otherwise when one of the answers below comes.
    static void Login(Action onLogined);
    // In test mode, logs in a made-up user.
    static void Login_Test(Action onLogined);

    static void onWechatLogined(bool succeeded);
    static void onWechatGetUserInfo(bool succeeded, const std::optional<WechatUserInfo>& user);
};

} // namespace game::NX
