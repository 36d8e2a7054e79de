/*
 * Keeps time by a web server's date instead of the device's clock. DetectDateTime sends requests
 * until onWebResponse has stored a start time, and responses from Loaders may set it too. The
 * current time is then that start plus the real seconds run so far.
 */
#include "game/publishing/web/NetworkClock.h"

#include "engine/base/Strings.h"
#include "engine/platform/Network.h"
#include "engine/platform/WallClock.h"
#include "game/publishing/GameCtrl.h"
#include "game/publishing/Services.h"
#include "game/publishing/web/Loaders.h"

namespace game::NX {
namespace {

constexpr float DATE_DETECT_TIMEOUT = 5;
// One second longer than the timeout, so a round's requests have run out before the next round
// begins.
constexpr float RETRY_SECONDS = DATE_DETECT_TIMEOUT + 1;

PerRun<bool> hasStartDetectDateTime;
PerRun<std::optional<DateTime>> datetimeStart; // When the program started.

Routine AskServer(std::string url) {
    GameCtrl::MyDebug("getting datetime from url : " + url);
    const WebQuery query{.url = url, .timeoutSeconds = DATE_DETECT_TIMEOUT};
    WebResponse response;
    co_await Loaders::Fetch(query, &response);
    if (response.Succeeded()) {
        NetworkClock::onWebResponse(url, response);
    } else {
        GameCtrl::MyDebug("get datetime failed from url : " + url);
        GameCtrl::MyDebug(response.error);
    }
}

Routine DetectDateTime() {
    while (!datetimeStart->has_value()) {
        if (!Network::IsReachable()) {
            co_await NextFrame();
            continue;
        }
        // The servers are asked side by side without waiting for each; the first dated answer sets
        // the clock.
        for (const std::string& url : Services::Get().dateUrls) {
            GameCtrl::Run(AskServer(url));
        }
        co_await RealSeconds(RETRY_SECONDS);
    }
}

} // namespace

void NetworkClock::GetDateTimeFromNet() {
    if (!std::exchange(*hasStartDetectDateTime, true)) {
        GameCtrl::Run(DetectDateTime());
    }
}

void NetworkClock::onWebResponse(const std::string& url, const WebResponse& response) {
    // This also admits https, but leaves out the file addresses that streaming assets are read
    // from.
    if (datetimeStart->has_value() || !strings::ToLower(url).starts_with("http")) {
        return;
    }
    if (const std::optional<DateTime> date = response.Date()) {
        // An answer of 12:00:10 at 10 real seconds stores 12:00:00; at 70 seconds TryGetTimeNow
        // then gives 12:01:00.
        datetimeStart = WallClock::ToLocal(*date).AddSeconds(-Time::Real());
    }
}

std::optional<DateTime> NetworkClock::TryGetTimeNow() {
    const std::optional<DateTime>& start = datetimeStart;
    return start ? std::optional(start->AddSeconds(Time::Real())) : std::nullopt;
}

std::optional<DateTime> NetworkClock::TryGetTimeToday() {
    const std::optional<DateTime> now = TryGetTimeNow();
    return now ? std::optional(now->Date()) : std::nullopt;
}

DateTime NetworkClock::GetTimeNow() {
    return TryGetTimeNow().value_or(WallClock::Now());
}

} // namespace game::NX
