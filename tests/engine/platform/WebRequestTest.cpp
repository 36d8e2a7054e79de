/*
 * Sends requests to a local server that plays back a canned reply, then checks both the text the
 * server received and what the response reports. Exchange makes one such round trip and keeps the
 * request text in the fixture; the timeout test bypasses it, since it needs a server with no reply
 * to give.
 */
#include <gmock/gmock.h>

#include "engine/platform/WebRequest.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class WebRequestTest : public testing::Test {
protected:
    WebResponse Exchange(const WebQuery& query, const std::string& reply) {
        // Serving has to be under way before Wait blocks on the answer; get then blocks until the
        // request text is handed over.
        std::future<std::string> serving = server.Serve({reply});
        WebResponse response = WebRequest(query).Wait();
        received = serving.get();
        return response;
    }

    LoopbackServer server;
    std::string url = server.Url();
    std::string received;
};

TEST_F(WebRequestTest, GetsARangeWithItsHeaders) {
    const WebResponse response = Exchange(
        {.url = url, .range = {{.first = 2, .last = 4}}},
        "HTTP/1.1 206 Partial\r\nDate: Mon, 04 Jan 2027 10:00:00 GMT\r\nContent-Length: 3\r\n\r\ncde");
    // Both ends of a range are inclusive, so 2 to 4 asks for three bytes.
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
    // In turn: an error status, a body that stops after 5 of its 9 promised bytes, a redirect to a
    // local file, and no reply at all.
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
