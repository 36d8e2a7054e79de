/*
 * Sends the game's web requests through curl to a server on the loopback interface and checks what
 * reaches the callbacks, the files and the clock. A test starts a request first and then calls
 * Serve, which hands the replies to the server and steps the game until they are used up. The last
 * two tests need no server: they use the driver's simulated network, where an answer is defined
 * for an address and the game is stepped past it.
 */
#include <fstream>

#include "PublishingTest.h"
#include "engine/platform/CurlTransport.h"
#include "engine/platform/Files.h"
#include "engine/platform/Network.h"
#include "engine/render/Bitmap.h"
#include "game/publishing/Services.h"
#include "game/publishing/web/Loaders.h"
#include "game/publishing/web/Location.h"
#include "game/publishing/web/NetworkClock.h"
#include "game/publishing/web/WebDownload.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

using namespace testing;

// The length is given apart from the body, so that a reply can promise more than it sends. A
// header must bring its own line end, since Content-Length follows it directly.
std::string Reply(std::string_view status, std::string_view body, size_t length,
                  std::string_view header = {}) {
    return fmt::format("HTTP/1.1 {}\r\n{}Content-Length: {}\r\n\r\n{}", status, header, length, body);
}

// Real transfers, against a server on the loopback interface.
class WebTest : public PublishingTest {
protected:
    WebTest() {
        // Installed before the boot, so that requests made from the boot on go through it.
        Network::Install(transport);
        driver.Boot();
    }

    // Returns the last request.
    std::string Serve(std::vector<std::string> replies) {
        std::future<std::string> serving = server.Serve(std::move(replies));
        // The game has to keep stepping while the server waits, or the request it waits for would
        // make no progress.
        while (serving.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
            driver.Step();
        }
        // The server is done once it has sent its bytes; these steps let the game take them in and
        // run its callbacks.
        driver.Step(5);
        return serving.get();
    }

    CurlTransport transport;
    LoopbackServer server;
};

// A partial reply is appended to what the file holds, a 200 replaces it, and a 404 leaves it
// alone. A reply cut short keeps its bytes, "abcd", but does not count as done.
TEST_F(WebTest, ADownloadIsDoneOnlyWithTheWholeFile) {
    const struct {
        std::string before;
        std::string reply;
        std::string after;
    } cases[] = {
        {"abc", Reply("206 Partial", "def", 3), "abcdef"},
        {"abc", Reply("200 OK", "abcdef", 6), "abcdef"},
        {"abc", Reply("404 Not Found", "no such page", 12), "abc"},
        {"abc", Reply("206 Partial", "d", 3), "abcd"},
        {"abcdef", "", "abcdef"},
    };
    for (int i = 0; const auto& [before, reply, after] : cases) {
        SCOPED_TRACE(reply);
        const std::string path = driver.DataFolder() / std::to_string(i++);
        std::ofstream(path) << before;
        bool isDone = false;
        NX::WebDownload::inst()->Download(server.Url(), path, [&] { isDone = true; });
        // The first request only learns the full length, 6. A file that already has 6 bytes is
        // done here, and no second request follows.
        Serve({Reply("200 OK", "", 6)});
        if (!reply.empty()) {
            // The range starts at the 3 bytes already held and ends with the reported length.
            EXPECT_THAT(Serve({reply}), HasSubstr("Range: bytes=3-6"));
        }
        EXPECT_EQ(Files::Read(path), after);
        EXPECT_EQ(isDone, after == "abcdef");
    }
}

TEST_F(WebTest, TheFirstGoodAnswerSetsTheClock) {
    std::vector<std::string> texts;
    const std::pair<const char*, const char*> answers[] = {
        {"500 Oops", "Date: Tue, 01 Jan 2030 08:00:00 GMT\r\n"},
        {"200 OK", "Date: Wed, 02 Jan 2030 08:00:00 GMT\r\n"},
        {"200 OK", "Date: Thu, 03 Jan 2030 08:00:00 GMT\r\n"}};
    // The failed answer yields an empty text and its date is ignored. The second sets the clock to
    // 2 January, and the third no longer moves it.
    for (const auto& [status, date] : answers) {
        NX::Loaders::LoadWebText(server.Url(), [&](const std::string& text) { texts.push_back(text); });
        Serve({Reply(status, "text", 4, date)});
    }
    EXPECT_THAT(texts, ElementsAre("", "text", "text"));
    EXPECT_EQ(NX::NetworkClock::GetTimeToday(), DateTime::Parse("2030-01-02"));
}

TEST_F(WebTest, APictureComesWholeOrNotAtAll) {
    const std::filesystem::path file = driver.DataFolder() / "picture.png";
    ASSERT_TRUE(Bitmap(Pixels(3, 2), Color{1, 0, 0, 1}).SavePng(file));
    const std::string png = Files::Read(file).value();
    std::vector<std::optional<Vec2>> sizes;
    const auto note = [&](const TexturePtr& texture) {
        sizes.push_back(texture ? std::optional(texture->Size()) : std::nullopt);
    };
    // The 404 carries a valid picture, so it is the status that rejects it; the last reply has a
    // good status but cannot be decoded.
    for (const std::string& reply :
         {Reply("200 OK", png, png.size()), Reply("404 Not Found", png, png.size()),
          Reply("200 OK", "not a picture", 13)}) {
        NX::Loaders::LoadWebTexture(server.Url(), note);
        Serve({reply});
    }
    // A blank name is answered without any request, hence the fourth entry.
    NX::Loaders::LoadStreamingAsset(" ", note);
    EXPECT_THAT(sizes, ElementsAre(Vec2(3, 2), std::nullopt, std::nullopt, std::nullopt));
}

TEST_F(WebTest, BytesComeAsTheyWereSentOrNotAtAll) {
    // The length is spelled out because the text contains a zero byte, which would otherwise end
    // it.
    const std::string sent("\x89\0\xff\n", 4);
    std::vector<std::vector<std::uint8_t>> received;
    for (const std::string& reply :
         {Reply("200 OK", sent, sent.size()), Reply("404 Not Found", sent, sent.size())}) {
        NX::Loaders::LoadWebResource(server.Url(), [&](const auto& bytes) { received.push_back(bytes); });
        Serve({reply});
    }
    EXPECT_THAT(received, ElementsAre(ElementsAre(0x89, 0, 0xff, '\n'), IsEmpty()));
}

TEST_F(PublishingTest, TheClockAsksEverySixSecondsWhileThereIsAConnection) {
    NX::Services::Get().dateUrls = {"https://time.invalid/"};
    Play("network off\nwait 0");
    NX::NetworkClock::GetDateTimeFromNet();
    Play("wait 10\nnetwork on\nwait 7");
    driver.Network().Answer("https://time.invalid/",
                            {.status = 200, .headers = {{"Date", "Wed, 02 Jan 2030 08:00:00 GMT"}}});
    driver.Wait(65);
    // Asking every six seconds for the whole 65 would take about ten calls. Three in all show that
    // it stops once an answer has come, and the clock then runs on from that answer's time.
    EXPECT_THAT(Calls("time.invalid"), SizeIs(3));
    EXPECT_THAT(NX::NetworkClock::GetTimeNow().ToString(), HasSubstr("08:00:5"));
}

TEST_F(PublishingTest, AFailedLocationQueryDoesNotLogItsKey) {
    NX::Services::Get().locationUrl = "https://place.invalid/ip";
    NX::Services::Get().locationKey = "secret";
    driver.Boot();
    NX::Location::GetLocationInfo();
    driver.Step(2);
    // No answer is defined yet, so this query fails and its address is logged with the key masked.
    // The request itself carries the real key, as the address answered below shows.
    EXPECT_THAT(log, AllOf(HasSubstr("ip?ak=***&coor=bd09ll"), Not(HasSubstr("secret"))));

    driver.Network().Answer("https://place.invalid/ip?ak=secret&coor=bd09ll",
                            {.status = 200, .body = R"({"content":{"address_detail":{"city_code":131}}})"});
    NX::Location::GetLocationInfo();
    driver.Step(2);
    EXPECT_EQ(NX::Location::info().value().content.address_detail.city_code, 131);
}

} // namespace

} // namespace game
