#pragma once

#include "engine/platform/WebResponse.h"
#include "game/Prelude.h"

namespace game::NX {

// The local time as the first web server that answers tells it, which the device's owner cannot set.
class NetworkClock {
public:
    // Asks the configured servers until one has answered. Only the first call of a run counts.
    static void GetDateTimeFromNet();
    // Any successful response may set the clock; later ones change nothing.
    static void onWebResponse(const std::string& url, const WebResponse& response);

    static std::optional<DateTime> TryGetTimeNow();
    static std::optional<DateTime> TryGetTimeToday();
    // These fall back on the device's clock.
    static DateTime GetTimeNow();
    static DateTime GetTimeToday() { return GetTimeNow().Date(); }
};

} // namespace game::NX
