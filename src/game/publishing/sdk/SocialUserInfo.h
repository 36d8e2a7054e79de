#pragma once

#include "engine/data/JsonFields.h"

namespace game::Zq {

// A player's account on a social network.
struct SocialUserInfo {
    void Bind(engine::JsonFields& fields) {
        fields.Field("openid", openid);
        fields.Field("accesstoken", accesstoken);
        fields.Field("nickname", nickname);
        fields.Field("headimgUrl", headimgUrl);
    }

    // The JSON with the account and its access token masked: the only form that may be logged.
    std::string ForLog() const {
        return engine::JsonFields::ToString(SocialUserInfo{
            openid.empty() ? "" : "***", accesstoken.empty() ? "" : "***", nickname, headimgUrl});
    }

    std::string openid;
    std::string accesstoken;
    std::string nickname;
    std::string headimgUrl;
};

} // namespace game::Zq
