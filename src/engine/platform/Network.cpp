/*
 * Hands out the transport that web code goes through: the one last installed, or else a
 * CurlTransport kept in the same per-run state.
 */
#include "engine/platform/Network.h"

#include "engine/base/PerRun.h"
#include "engine/platform/CurlTransport.h"

namespace engine {
namespace {

struct State {
    CurlTransport real;
    WebTransport* installed = nullptr;
};

PerRun<State> state;

} // namespace

bool Network::IsReachable() {
    return Transport().IsReachable();
}

WebTransport& Network::Transport() {
    return state->installed ? *state->installed : state->real;
}

void Network::Install(WebTransport& transport) {
    state->installed = &transport;
}

} // namespace engine
