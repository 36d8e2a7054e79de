/*
 * Finds response headers whatever their case and reads the server's date from them.
 */
#include "engine/platform/WebResponse.h"

#include <algorithm>
#include <ctime>

#include <curl/curl.h>

namespace engine {

std::optional<std::string> WebResponse::Header(std::string_view name) const {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [key, value] : headers) {
        // Lengths must match too, so a prefix finds nothing. Of duplicate headers the first wins.
        if (std::ranges::equal(key, name, {}, lower, lower)) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<DateTime> WebResponse::Date() const {
    // curl_getdate answers -1 for text that it can't read as a date.
    const std::time_t seconds = curl_getdate(Header("Date").value_or("").c_str(), nullptr);
    if (seconds < 0) {
        return std::nullopt;
    }
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

} // namespace engine
