/*
 * Plays short scripts and direct calls against the playtest driver, and checks what a run keeps,
 * reports and delivers. The fixture defines a scene with nothing but a name, under the path that
 * it gave to its base. Some tests go through Play, which returns the printed output or throws a
 * PlaytestError; others boot and step the driver themselves, to look between frames.
 */
#include "engine/data/Content.h"
#include "engine/math/Random.h"
#include "engine/platform/Network.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "support/GameTest.h"

namespace desktop {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Notes its messages, and answers "ping" by posting "pong".
class Receiver : public Component {
public:
    std::vector<std::string> heard;

private:
    bool OnMessage(std::string_view name, std::string_view argument) override {
        heard.push_back(fmt::format("{}({})", name, argument));
        if (name == "ping") {
            NativeBridge::Current().Post("receiver", "pong", "");
        }
        return true;
    }
};

class DriverTest : public game::GameTest {
protected:
    DriverTest() : GameTest({.scene = "test/scene"}) { DefineScene(); }

    static void DefineScene() { Content::Define("test/scene", "name: scene"); }

    // An empty result means that the script went through. Searched for a complaint, it fails the
    // test, so a mistake that goes unreported is caught too.
    std::string FailureOf(const std::string& script) {
        try {
            Play(script);
        } catch (const tools::PlaytestError& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(DriverTest, ARestartKeepsTheSaveTheClockAndTheSeed) {
    const int firstDraw = Random::Range(0, 1 << 30);
    Play("set name text \"two words\" # a comment\n\nset speed float 1.5\nnetwork off");
    EXPECT_EQ(Time::Frame(), 0);
    // Sixty seconds of play and 90 minutes forward, then half a day back, make 10 h 29 min back in
    // sum: from 10:00 on 4 January to 23:31 on the 3rd.
    Play("wait 60\nclock +90m\nclock -0.5d\nrestart");
    DefineScene();

    EXPECT_EQ(Play("get name\nget speed\nget other"), "two words\n1.5\n(absent)\n");
    EXPECT_EQ(WallClock::Now().ToString(), "2027-01-03 23:31:00");
    // The restart seeds the generator again, so the first draw of the new run repeats the one made
    // at the top.
    EXPECT_EQ(Random::Range(0, 1 << 30), firstDraw);
    EXPECT_FALSE(Network::IsReachable());
}

TEST_F(DriverTest, AFrameCommitsItsFlushesAndAPauseCommitsEverything) {
    const auto sizeOfJournal = [&] { return file_size(driver.DataFolder() / "progress.db-wal"); };
    driver.Boot();
    const auto before = sizeOfJournal();
    Preferences::SetInt("flushed", 1);
    Preferences::Flush();
    driver.Step();
    EXPECT_GT(sizeOfJournal(), before);

    Preferences::SetInt("unflushed", 1);
    driver.App().SetPaused(true);
    const TemporaryFolder copy;
    // The database is copied without its -wal file. Commits that SQLite still held in that log
    // would be missing from the copy, so finding both keys there shows that the pause brought them
    // into the main file.
    copy_file(driver.DataFolder() / "progress.db", copy.Path() / "progress.db");
    Preferences::Open(copy.Path());
    EXPECT_THAT(Preferences::Keys(), ElementsAre("flushed", "unflushed"));
    driver.Close();
}

TEST_F(DriverTest, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0\njump", "script:2: jump: there is no command"},
        {"until", "until TARGET [SECONDS]"},
        {"back twice", "write it as"},
        {"set a int 1.5", "whole number"},
        {"set a text \"open", "quote"},
        {"clock +3w", "s, m, h, d"},
        {"tap 541,10", "off the screen"},
        {"tap nothing", "nothing"},
        {"until nothing 0.5", "in vain"},
        {"release", "not held"},
        {"type hello", "no text field"},
    };
    for (const auto& [script, complaint] : cases) {
        EXPECT_THAT(FailureOf(script), HasSubstr(complaint));
    }
}

TEST_F(DriverTest, AFaultFailsTheRunAndAnErrorDoesNot) {
    Log::Error("foreseen");
    EXPECT_EQ(FailureOf("wait 0.1"), "");
    EXPECT_THAT(driver.TakeErrors(), ElementsAre("foreseen"));
    Log::Fault("a bug");
    EXPECT_THAT(FailureOf("wait 0.1"), HasSubstr("a bug"));
}

// A long run that never asks for its errors keeps only the first.
TEST_F(DriverTest, ErrorsThatNobodyAsksForAreKeptOnlyAtFirst) {
    for (std::size_t error = 0; error < tools::Driver::MOST_ERRORS + 10; ++error) {
        Log::Error("error {}", error);
    }
    const std::vector<std::string> errors = driver.TakeErrors();
    ASSERT_EQ(errors.size(), tools::Driver::MOST_ERRORS);
    EXPECT_EQ(errors.front(), "error 0");
    // Taking the errors made room again, so one logged after the limit was reached is kept.
    Log::Error("later");
    EXPECT_THAT(driver.TakeErrors(), ElementsAre("later"));
}

TEST_F(DriverTest, TheBridgeAnswersAndRecordsCalls) {
    driver.Bridge().DefineAnswer("Sdk", "isReady", true);
    NativeBridge& bridge = NativeBridge::Current();
    const auto vibrator = bridge.Call(bridge.Activity(), "getSystemService", {"vibrator"}).As<NativeObject>();
    bridge.Call(vibrator, "vibrate", {int64_t{12}});
    EXPECT_TRUE(
        bridge.Call(bridge.FindClass("Sdk"), "isReady", {NativeMap{{"b", "1"}, {"a", "2"}}, {}}).As<bool>());
    // The call on the class Absent gives false and leaves no line in the list below.
    EXPECT_FALSE(bridge.Call(bridge.FindClass("Absent"), "isReady").As<bool>());
    EXPECT_EQ(Play("calls"), "getSystemService(\"vibrator\")\nvibrate(12)\nisReady({b: 1, a: 2}, null)\n");

    EXPECT_TRUE(bridge.Call(bridge.Activity(), "unknown").IsNull());
    EXPECT_TRUE(bridge.Call(bridge.Activity(), "getSystemService", {}).IsNull());
}

TEST_F(DriverTest, MessagesArriveInOrderBetweenFramesEvenWhileTimeStands) {
    driver.Boot();
    const auto& receiver = Scene::Root().AddChild("receiver").Add<Receiver>();
    Time::SetScale(0);
    NativeBridge::Current().Post("receiver", "ping", "a#b");
    // No node has this name. The message is dropped without holding up the one behind it.
    NativeBridge::Current().Post("nobody", "lost", "");
    NativeBridge::Current().Post("receiver", "second", "");
    EXPECT_TRUE(receiver.heard.empty());

    driver.Step();
    // The pong was posted while ping was being delivered, so it has to wait for the next step and
    // is not yet heard here.
    EXPECT_THAT(receiver.heard, ElementsAre("ping(a#b)", "second()"));
    driver.Step();
    EXPECT_EQ(receiver.heard.back(), "pong()");
}

TEST_F(DriverTest, OnlyScriptedAddressesAnswer) {
    driver.Network().Answer("http://known", {.status = 200, .body = "hello"});
    EXPECT_EQ(WebRequest({.url = "http://known"}).Wait().body, "hello");
    EXPECT_FALSE(WebRequest({.url = "http://other"}).Wait().Succeeded());
    // Being off the network outweighs a scripted answer: the address that just said hello now
    // fails.
    Play("network off");
    EXPECT_FALSE(WebRequest({.url = "http://known"}).Wait().Succeeded());
}

} // namespace
} // namespace desktop
