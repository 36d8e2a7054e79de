/*
 * Binds the outside services' settings from one configuration, with every entry required.
 */
#pragma once

#include "game/Prelude.h"

namespace game::NX {

// The addresses of outside services, as assets/publishing/services.yaml sets them.
struct Services {
    // Hands out a plain reference and keeps no shared pointer, so the object's lifetime rests with
    // the loader.
    static Services& Get() { return *Fields::LoadShared<Services>("publishing/services"); }

    void Bind(Fields& fields) {
        fields.Required("accountServer", accountServer);
        fields.Required("dateUrls", dateUrls);
        fields.Required("locationUrl", locationUrl);
        fields.Required("locationKey", locationKey);
    }

    std::string accountServer;
    std::vector<std::string> dateUrls;
    std::string locationUrl;
    std::string locationKey;
};

} // namespace game::NX
