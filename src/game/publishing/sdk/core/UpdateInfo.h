#pragma once

#include "engine/data/JsonFields.h"

namespace game::Zq {

// What the SDK knows of a newer version of the application.
struct UpdateInfo {
    void Bind(engine::JsonFields& fields) {
        fields.Field("server", server);
        fields.Field("progressType", progressType);
        fields.Field("flag", flag);
        fields.Field("downurl", downurl);
        fields.Field("domain", domain);
        fields.Field("resultCode", resultCode);
        fields.Field("notifyIcon", notifyIcon);
        fields.Field("version", version);
        fields.Field("tips", tips);
    }

    std::string server;
    std::string progressType;
    int flag = 0; // 0 for no update, 1 for a forced and 2 for an optional one.
    std::string downurl;
    std::string domain;
    std::string resultCode;
    std::string notifyIcon;
    std::string version;
    std::string tips;
};

} // namespace game::Zq
