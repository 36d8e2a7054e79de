#pragma once

#include "engine/platform/WebTransport.h"

namespace engine {

// The machine's real network: HTTP and HTTPS through libcurl.
class CurlTransport : public WebTransport {
public:
    // Whether any interface other than loopback is up.
    bool IsReachable() override;
    Transfer Start(const WebQuery& query) override;
};

} // namespace engine
