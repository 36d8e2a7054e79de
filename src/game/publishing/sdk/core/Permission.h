#pragma once

#include "engine/data/JsonFields.h"

namespace game::Zq {

// The player's answer to a request for permissions.
struct Permission {
    struct Item {
        void Bind(engine::JsonFields& fields) {
            fields.Field("permission", permission);
            fields.Field("grantResult", grantResult);
        }

        std::string permission;
        int grantResult = -1;
    };

    void Bind(engine::JsonFields& fields) {
        fields.Field("requestCode", requestCode);
        fields.Field("status", status);
        fields.Field("list", list);
    }

    int requestCode = 0;
    int status = -1; // 0 when granted.
    std::vector<Item> list;
};

} // namespace game::Zq
