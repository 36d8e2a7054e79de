/*
 * Picks one channel's record from the parsed list, and ties the JSON names to the struct's fields.
 */
#include "game/publishing/boot/ChannelConfig.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace game::NX {

ChannelConfig ChannelConfig::Select(const std::vector<ChannelConfig>& configs, std::string_view channel) {
    for (const std::string_view name : {channel, std::string_view("def")}) {
        // Searches from the back: of two records for the same channel at indexes 1 and 4, the one
        // at 4 is returned. "def" is tried only when the channel itself has no match.
        const auto found = std::ranges::find(configs.rbegin(), configs.rend(), name, &ChannelConfig::channel);
        // A blank channel would otherwise match a record that leaves its channel out, since that
        // field defaults to empty.
        if (found != configs.rend() && !engine::strings::IsBlank(name)) {
            return *found;
        }
    }
    return {};
}

void ChannelConfig::Bind(engine::JsonFields& fields) {
    fields.Field("channel", channel);
    fields.Field("initCoin", initCoin);
    fields.Field("initGems", initGems);
    fields.Field("iap", iap);
    fields.Field("skipIAP", skipIAP);
    fields.Field("notify", notify);
    fields.Field("oppoHutui", oppoHutui);
    fields.Field("moregame", moregame);
    fields.Field("allUnlock", allUnlock);
    fields.Field("wxLogin", wxLogin);
    fields.Field("skipBanner", skipBanner);
    fields.Field("skipLoadmsg", skipLoadmsg);
    fields.Field("skipAd", skipAd);
    fields.Field("skipPlaqueAd", skipPlaqueAd);
    fields.Field("tool", tool);
    fields.Field("contact_us", contact_us);
}

} // namespace game::NX
