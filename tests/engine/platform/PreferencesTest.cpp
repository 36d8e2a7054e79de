#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/base/FatalError.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SaveFolder.h"
#include "engine/platform/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int KEYS_PER_FRAME = 40;

std::string TextOfFrame(int frame) {
    return std::string(300, 'x') + std::to_string(frame);
}

// A frame that spans several pages of the file, with a flush after every write as in the game.
void SaveFrame(int frame) {
    for (int key = 0; key < KEYS_PER_FRAME; ++key) {
        Preferences::SetText(std::to_string(key), TextOfFrame(frame));
        Preferences::Flush();
    }
    Preferences::SetInt("frame", frame);
    Preferences::EndFrame();
}

// Saves frame after frame from where the save stands, telling `saved` of each, until the process is killed.
[[noreturn]] void SaveFramesUntilKilled(const std::function<void(int)>& saved) {
    for (int frame = Preferences::GetInt("frame") + 1;; ++frame) {
        SaveFrame(frame);
        saved(frame);
    }
}

// The number of the saved frame, or -1 if the save mixes several.
int WholeFrame() {
    const int frame = Preferences::GetInt("frame");
    for (int key = 0; key < KEYS_PER_FRAME; ++key) {
        if (Preferences::GetText(std::to_string(key), TextOfFrame(0)) != TextOfFrame(frame)) {
            return -1;
        }
    }
    return frame;
}

std::string Noise(size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, 0);
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    return bytes;
}

// Makes every write to a file fail for as long as it lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit nothing{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handlerBefore);
    }

private:
    rlimit before{};
    sighandler_t handlerBefore = std::signal(SIGXFSZ, SIG_IGN);
};

// A number that a forked child leaves where its parent can read it.
class SharedNumber {
public:
    SharedNumber()
        : memory(mmap(nullptr, sizeof(Number), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)),
          number(*new (memory) Number(0)) {}
    SharedNumber(const SharedNumber&) = delete;
    ~SharedNumber() { munmap(memory, sizeof(Number)); }

    std::atomic<int>& operator*() { return number; }
    std::atomic<int>* operator->() { return &number; }

private:
    using Number = std::atomic<int>;
    void* memory;
    Number& number;
};

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() { Restart(); }
    ~PreferencesTest() override { EndRun(); }

    // As after a crash: nothing is committed on the way out.
    void Restart() {
        EndRun();
        Preferences::Open(folder.Path());
    }

    // Forks a child that opens the save and runs `play`, which goes on for good; kills it once
    // `waitForKill` returns, and opens what it left.
    void KillWhilePlaying(const std::function<void()>& play, const std::function<void(pid_t)>& waitForKill) {
        EndRun();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences::Open(folder.Path());
            play();
        }
        waitForKill(child);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        Restart();
    }

    TemporaryFolder folder;
    fs::path save = folder.Path() / SaveFolder::SAVE_NAME;
    fs::path spare = folder.Path() / SaveFolder::SPARE_NAME;
};

TEST_F(PreferencesTest, KeepsEachTypeExactly) {
    const std::string text("星核 '; DROP\0TABLE", 20);
    Preferences::SetInt("int", -2147483647 - 1);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetFloat("whole", 3);
    Preferences::SetText("digits", "12");
    Preferences::SetText("empty", "");
    Preferences::SetText(text, text);
    Preferences::CommitNow();
    Restart();

    EXPECT_EQ(Preferences::GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("whole"), 3);
    EXPECT_EQ(Preferences::GetText("empty", "absent"), "");
    EXPECT_EQ(Preferences::GetText(text), text);
    EXPECT_EQ(Preferences::GetInt("digits", -1), -1);
    EXPECT_EQ(Preferences::GetInt("whole", -1), -1);
}

TEST_F(PreferencesTest, SavesOnlyWhenAFrameWithAFlushEnds) {
    SaveFrame(1);
    Preferences::SetInt("frame", 2);
    Preferences::EndFrame();
    Preferences::Flush();
    EXPECT_EQ(Preferences::GetInt("frame"), 2);
    Restart();
    EXPECT_EQ(WholeFrame(), 1);
}

TEST_F(PreferencesTest, DeletionsAreSaved) {
    SaveFrame(1);
    Preferences::Delete("frame");
    Preferences::CommitNow();
    Restart();
    EXPECT_FALSE(Preferences::Has("frame"));
    EXPECT_TRUE(Preferences::Has("0"));

    Preferences::DeleteAll();
    Preferences::SetInt("new", 1);
    Preferences::CommitNow();
    Restart();
    EXPECT_THAT(Preferences::Keys(), testing::ElementsAre("new"));
}

TEST_F(PreferencesTest, AKilledProcessLeavesEveryCommittedFrameWhole) {
    SharedNumber committed;
    std::mt19937 random(1);

    for (int round = 0; round < 60; ++round) {
        KillWhilePlaying(
            [&] { SaveFramesUntilKilled([&](int frame) { *committed = frame; }); },
            [&](pid_t child) {
                // Every third kill comes while the save is still being opened.
                while (round % 3 != 0 && *committed <= round * 2 && waitpid(child, nullptr, WNOHANG) == 0) {
                    std::this_thread::yield();
                }
                std::this_thread::sleep_for(
                    std::chrono::microseconds(random() % (round % 3 == 0 ? 3000 : 20000)));
            });
        ASSERT_THAT(WholeFrame(), testing::AnyOf(committed->load(), *committed + 1)) << "round " << round;
        *committed = WholeFrame();
    }
    EXPECT_GT(*committed, 60);
    EXPECT_FALSE(fs::exists(save.string() + ".damaged-1"));
}

// A tool that keeps a journal of the save, to match what a kill leaves against it, must hear of each
// frame before the frame can reach the disk.
TEST_F(PreferencesTest, AWatcherHearsOfEachFrameBeforeAKillCanLeaveItOnDisk) {
    SharedNumber heard;
    std::mt19937 random(2);

    for (int round = 0; round < 40; ++round) {
        KillWhilePlaying(
            [&] {
                Preferences::Watch([&] { *heard = Preferences::GetInt("frame"); });
                SaveFramesUntilKilled([](int) {});
            },
            [&](pid_t) { std::this_thread::sleep_for(std::chrono::microseconds(3000 + random() % 20000)); });
        ASSERT_LE(WholeFrame(), heard->load()) << "round " << round;
    }
    EXPECT_GT(*heard, 40);
}

// A tool may stop watching from inside its own call, and what the watcher holds must outlive that call.
TEST_F(PreferencesTest, AWatcherMayEndItselfWhileItRuns) {
    std::vector<std::string> heard;
    Preferences::Watch([&heard, name = std::string(100, 'w')] {
        Preferences::Watch(nullptr);
        heard.push_back(name);
    });
    Preferences::EndFrame();
    Preferences::EndFrame();
    EXPECT_THAT(heard, testing::ElementsAre(std::string(100, 'w')));
}

TEST_F(PreferencesTest, DamageToEitherCopyLosesNothing) {
    const auto overwrite = [](const fs::path& path, int offset, size_t size) {
        std::fstream(path, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << Noise(size);
    };
    const std::map<std::string, std::function<void(const fs::path&)>> damages = {
        {"cut short", [](const fs::path& path) { fs::resize_file(path, fs::file_size(path) / 2 + 100); }},
        {"emptied", [](const fs::path& path) { fs::resize_file(path, 0); }},
        {"removed", [](const fs::path& path) { fs::remove(path); }},
        {"all noise", [&](const fs::path& path) { overwrite(path, 0, fs::file_size(path)); }},
        {"a page of noise", [&](const fs::path& path) { overwrite(path, 8192, 4096); }},
        {"journal cut short", [](const fs::path& path) { fs::resize_file(path.string() + "-wal", 0); }},
    };
    int frame = 0;
    for (const auto& [name, damage] : damages) {
        for (const fs::path& path : {save, spare}) {
            for (const bool crashed : {false, true}) {
                SaveFrame(++frame);
                if (!crashed) {
                    Preferences::CommitNow();
                }
                EndRun();
                damage(path);
                Restart();
                EXPECT_EQ(WholeFrame(), frame) << path.filename() << " " << name;
            }
        }
    }
}

TEST_F(PreferencesTest, DamagedFilesAreSetAsideAndNeverOverwritten) {
    for (const size_t size : {5000, 6000}) {
        Preferences::CommitNow();
        EndRun();
        std::ofstream(save) << Noise(size);
        std::ofstream(spare) << Noise(size);
        Restart();
        EXPECT_THAT(Preferences::Keys(), testing::IsEmpty());
        SaveFrame(1);
    }
    EXPECT_EQ(Files::Read(save.string() + ".damaged-1"), Noise(5000));
    EXPECT_EQ(Files::Read(save.string() + ".damaged-2"), Noise(6000));
    Restart();
    EXPECT_EQ(WholeFrame(), 1);
}

TEST_F(PreferencesTest, AFailedWriteIsReportedOnceAndMadeUpFor) {
    int errors = 0;
    const Log::Listener listener(
        [&](LogLevel level, std::string_view) { errors += level == LogLevel::ERROR; });
    SaveFrame(1);
    {
        const FullDisk full;
        Preferences::SetInt("while full", 7);
        SaveFrame(2);
        SaveFrame(3);
    }
    EXPECT_EQ(errors, 1);
    for (int idleFrame = 0; idleFrame < 300; ++idleFrame) {
        Preferences::EndFrame();
    }
    Restart();
    EXPECT_EQ(WholeFrame(), 3);
    EXPECT_EQ(Preferences::GetInt("while full"), 7);
}

TEST_F(PreferencesTest, QuittingOnAFullDiskKeepsTheLastGoodFrame) {
    SaveFrame(1);
    {
        const FullDisk full;
        SaveFrame(2);
        Preferences::CommitNow();
    }
    Restart();
    EXPECT_EQ(WholeFrame(), 1);
}

TEST_F(PreferencesTest, ASaveThatCannotBeOpenedIsNotMistakenForNone) {
    EndRun();
    fs::remove(save);
    fs::create_directory(save);
    EXPECT_THROW(Restart(), FatalError);
}

} // namespace
} // namespace engine
