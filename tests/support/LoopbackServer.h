/*
 * Hands prepared replies to local HTTP clients, one connection for each. The constructor already
 * listens, so a client may connect before Serve is called and is then kept waiting. Serve answers
 * on another thread, which uses this object's socket, so the server must outlive the future.
 */
#pragma once

#include <future>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

namespace engine {

// A web server on the loopback interface. It leaves a client waiting until it is given replies.
class LoopbackServer {
public:
    LoopbackServer() {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof(address);
        if (bind(server, generic, size) != 0 || listen(server, 1) != 0) {
            throw std::runtime_error("cannot listen on the loopback interface");
        }
        // The port was left at 0, which lets the system pick a free one; this reads back which.
        getsockname(server, generic, &size);
        url = fmt::format("http://127.0.0.1:{}/file", ntohs(address.sin_port));
    }

    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer() { close(server); }

    const std::string& Url() const { return url; }

    // Gives one client each reply, in the background. The result is the last request.
    [[nodiscard]] std::future<std::string> Serve(std::vector<std::string> replies) const {
        return std::async(std::launch::async, [this, replies = std::move(replies)] {
            std::string request;
            for (const std::string& reply : replies) {
                request = ServeOne(reply);
            }
            return request;
        });
    }

private:
    static constexpr int PATIENCE_MILLISECONDS = 10'000;

    std::string ServeOne(std::string_view reply) const {
        if (pollfd waiting{.fd = server, .events = POLLIN}; poll(&waiting, 1, PATIENCE_MILLISECONDS) != 1) {
            return "no client came";
        }
        const int client = accept(server, nullptr, nullptr);
        std::string request;
        // Byte by byte, to stop right at the blank line that ends the headers, or earlier if the
        // client hangs up. A body is not read.
        for (char byte = 0; !request.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) == 1;) {
            request += byte;
        }
        // Without the flag, a client that has already gone would end the test process with
        // SIGPIPE.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
        return request;
    }

    int server = socket(AF_INET, SOCK_STREAM, 0);
    std::string url;
};

} // namespace engine
