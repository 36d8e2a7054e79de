#pragma once

#include <functional>

#include "engine/platform/WebQuery.h"
#include "engine/platform/WebResponse.h"

namespace engine {

// Whatever carries web requests: the real network, or a test's stand-in for it.
class WebTransport {
public:
    // Called until it gives the response. It must not block, and destroying it cancels the transfer.
    using Transfer = std::function<std::optional<WebResponse>()>;

    virtual ~WebTransport() = default;

    virtual bool IsReachable() = 0;
    virtual Transfer Start(const WebQuery& query) = 0;
};

} // namespace engine
