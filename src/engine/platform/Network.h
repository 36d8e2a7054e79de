#pragma once

namespace engine {

class WebTransport;

// The device's connection to the outside. It is the real one unless another is installed.
class Network {
public:
    // Whether the device has a connection of any kind; no server is asked.
    static bool IsReachable();

    static WebTransport& Transport();
    // The transport must last until the run ends.
    static void Install(WebTransport& transport);
};

} // namespace engine
