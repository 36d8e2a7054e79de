#include <future>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/platform/WebRequest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// A server on the loopback interface. It leaves a client waiting until it is told to answer.
class WebRequestTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(listen(server, 1), 0);
        getsockname(server, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/file", ntohs(address.sin_port));
    }

    void TearDown() override { close(server); }

    WebResponse Exchange(const WebQuery& query, std::string_view reply) {
        auto serving = std::async(std::launch::async, [&] { Serve(reply); });
        return WebRequest(query).Wait();
    }

    void Serve(std::string_view reply) {
        const int client = accept(server, nullptr, nullptr);
        received.clear();
        for (char byte = 0; !received.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) == 1;) {
            received += byte;
        }
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }

    int server = socket(AF_INET, SOCK_STREAM, 0);
    std::string url;
    std::string received;
};

TEST_F(WebRequestTest, GetsARangeWithItsHeaders) {
    const WebResponse response = Exchange(
        {.url = url, .range = {{.first = 2, .last = 4}}},
        "HTTP/1.1 206 Partial\r\nDate: Mon, 04 Jan 2027 10:00:00 GMT\r\nContent-Length: 3\r\n\r\ncde");
    EXPECT_THAT(received, testing::AllOf(StartsWith("GET /file "), HasSubstr("Range: bytes=2-4\r\n")));
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.body, "cde");
    EXPECT_EQ(response.Header("content-LENGTH"), "3");
    EXPECT_EQ(response.Date(), DateTime::Parse("2027-01-04T10:00"));
}

TEST_F(WebRequestTest, AsksForTheHeadAlone) {
    const WebResponse response = Exchange({.url = url, .method = WebQuery::Method::HEAD},
                                          "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n");
    EXPECT_THAT(received, StartsWith("HEAD /file "));
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.Header("Content-Length"), "5000");
    EXPECT_FALSE(response.Date());
}

TEST_F(WebRequestTest, ReportsBadAnswersAsFailures) {
    for (const char* reply : {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n",
                              "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nshort",
                              "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n", ""}) {
        EXPECT_FALSE(Exchange({.url = url}, reply).Succeeded()) << reply;
    }
    EXPECT_FALSE(WebRequest({.url = ""}).Wait().Succeeded());
}

TEST_F(WebRequestTest, ASilentServerNeverBlocksAndTimesOut) {
    WebRequest unlimited({.url = url});
    WebRequest limited({.url = url, .timeoutSeconds = 0.1f});
    while (!limited.IsDone()) {
        ASSERT_FALSE(unlimited.IsDone());
    }
    EXPECT_THAT(limited.Response().error, HasSubstr("Timeout"));
}

} // namespace
} // namespace engine
