#pragma once

#include "engine/data/JsonFields.h"

namespace game::NX {

// The configuration file's record for one of the publisher's channels. Only the five test switches are
// applied; the rest is carried for the publisher's tools and shows in the log.
struct ChannelConfig {
    // The record of that channel, else the one named "def", else the defaults. The later of two wins.
    static ChannelConfig Select(const std::vector<ChannelConfig>& configs, std::string_view channel);

    void Bind(engine::JsonFields& fields);

    std::string channel;
    int initCoin = 0;
    int initGems = 0;
    bool iap = true;
    bool skipIAP = false;
    bool notify = true;
    bool oppoHutui = true;
    bool moregame = false;
    bool allUnlock = false;
    bool wxLogin = false;
    bool skipBanner = false;
    bool skipLoadmsg = false;
    bool skipAd = false;
    bool skipPlaqueAd = false;
    bool tool = false;
    std::string contact_us;
};

} // namespace game::NX
