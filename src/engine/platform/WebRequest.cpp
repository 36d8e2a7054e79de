/*
 * Runs one transfer by polling a stored function. The constructor chooses between reading a local
 * file and starting the network transport; IsDone calls the function until a response comes, then
 * settles its body and error.
 */
#include "engine/platform/WebRequest.h"

#include <chrono>
#include <thread>

#include "engine/platform/CallLog.h"
#include "engine/platform/Files.h"
#include "engine/platform/Network.h"

namespace engine {
namespace {

constexpr std::string_view FILE_SCHEME = "file://";
constexpr std::chrono::milliseconds WAIT_INTERVAL{1};

WebResponse ReadLocalFile(const std::string& path) {
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) {
        return {.error = "Cannot read " + path};
    }
    return {.status = WebResponse::OK, .body = std::move(*bytes)};
}

} // namespace

WebRequest::WebRequest(const WebQuery& query) : onBody(query.onBody) {
    if (query.url.starts_with(FILE_SCHEME)) {
        transfer = [path = query.url.substr(FILE_SCHEME.size())] { return ReadLocalFile(path); };
        return;
    }
    CallLog::Record("web " + query.url);
    transfer = Network::Transport().Start(query);
}

bool WebRequest::IsDone() {
    if (!std::exchange(asked, true)) {
        return false;
    }
    if (!response && (response = transfer())) {
        // Frees what the transfer held. The stored response keeps IsDone from calling the empty
        // function again.
        transfer = nullptr;
        if (onBody && !response->body.empty()) { // It came in one piece, as a local file does.
            onBody(response->status, std::exchange(response->body, {}));
        }
        // An error from the transport is kept; an answer such as 404 that came without one gets
        // its text here.
        if (response->Succeeded() && response->status >= WebResponse::FIRST_ERROR_STATUS) {
            response->error = "HTTP status " + std::to_string(response->status);
        }
    }
    return response.has_value();
}

const WebResponse& WebRequest::Wait() {
    while (!IsDone()) {
        std::this_thread::sleep_for(WAIT_INTERVAL);
    }
    return Response();
}

} // namespace engine
