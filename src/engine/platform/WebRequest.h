#pragma once

#include "engine/platform/WebTransport.h"

namespace engine {

// One transfer from the web or from a packaged file. It never blocks: it advances whenever IsDone is
// asked, which a routine does once a frame, and destroying it cancels it.
//
//     WebRequest request({.url = url, .timeoutSeconds = 5});
//     while (!request.IsDone()) { co_await NextFrame(); }
class WebRequest {
public:
    explicit WebRequest(const WebQuery& query);

    // False the first time it is asked, so that an answer always comes in a later frame.
    bool IsDone();
    // Blocks until it is done.
    const WebResponse& Wait();
    // Only once it is done.
    const WebResponse& Response() const { return response.value(); }

private:
    WebTransport::Transfer transfer;
    decltype(WebQuery::onBody) onBody;
    std::optional<WebResponse> response;
    bool asked = false;
};

} // namespace engine
