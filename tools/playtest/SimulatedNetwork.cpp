/*
 * Settles the response when a transfer starts, so later changes to the answers or the switch don't
 * touch it.
 */
#include "playtest/SimulatedNetwork.h"

namespace tools {

engine::WebTransport::Transfer SimulatedNetwork::Start(const engine::WebQuery& query) {
    engine::WebResponse response{.error = "Cannot reach " + query.url};
    if (isReachable && answers.contains(query.url)) {
        response = answers.at(query.url);
    }
    return [response] { return response; };
}

} // namespace tools
