#pragma once

#include <utility>
#include <vector>

#include "engine/platform/DateTime.h"

namespace engine {

// How a web request ended.
struct WebResponse {
    static constexpr int OK = 200;
    static constexpr int FIRST_ERROR_STATUS = 400;

    // 0 when no answer came.
    int status = 0;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Why the transfer or the server failed; empty on success.
    std::string error;

    bool Succeeded() const { return error.empty(); }
    // The name's case doesn't matter.
    std::optional<std::string> Header(std::string_view name) const;
    // The "Date" header, in UTC.
    std::optional<DateTime> Date() const;
};

} // namespace engine
