/*
 * Puts the preferences through kills, damaged files, full disks and flipped bits, and checks which
 * frame a restart finds. SaveFrame writes one frame's number into many keys, so WholeFrame can
 * tell a complete frame from a mixture. Preferences is one store for the whole process: the
 * fixture opens it in a temporary folder, Restart drops and reopens it without a commit, and
 * KillWhilePlaying does the playing in a forked child. Two copies are kept, the save and the
 * spare, and most tests harm one or both between two openings.
 */
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/base/FatalError.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Database.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SaveFolder.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/FaultyDisk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// At some 300 bytes per key a frame comes to about 12 KB, so it can't fit into a single page of
// 4096 bytes.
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
    // Comes after the texts, so a save cut off within the frame shows the old number beside newer
    // texts, and WholeFrame reports -1.
    Preferences::SetInt("frame", frame);
    // Flush only asks for a save; the commit is made here, for the frame as a whole.
    Preferences::EndFrame();
}

// Saves frame after frame from where the save stands, telling `saved` of each, until the process is killed.
[[noreturn]] void SaveFramesUntilKilled(const std::function<void(int)>& saved) {
    // Going on from the saved number lets each new child continue where the one killed before it
    // left off.
    for (int frame = Preferences::GetInt("frame") + 1;; ++frame) {
        SaveFrame(frame);
        saved(frame);
    }
}

// The number of the saved frame, or -1 if the save mixes several.
int WholeFrame() {
    const int frame = Preferences::GetInt("frame");
    for (int key = 0; key < KEYS_PER_FRAME; ++key) {
        // A missing key reads as the text of frame 0, so a save without any keys counts as a whole
        // frame 0 rather than as a mixture.
        if (Preferences::GetText(std::to_string(key), TextOfFrame(0)) != TextOfFrame(frame)) {
            return -1;
        }
    }
    return frame;
}

// The seed is fixed, so the same size gives the same bytes again, and a test can recognise the
// noise it wrote earlier.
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
        // Only the soft limit drops to 0. The hard limit stays, since a process without privileges
        // could not raise it again afterwards.
        const rlimit nothing{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        // The limit goes back up before the signal handler returns, so no write can raise the
        // signal in between.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handlerBefore);
    }

private:
    rlimit before{};
    // Runs before the constructor's body, so the signal is already ignored when the limit takes
    // hold. By default SIGXFSZ ends the process; ignored, it lets the write fail with an error
    // instead.
    sighandler_t handlerBefore = std::signal(SIGXFSZ, SIG_IGN);
};

// A number that a forked child leaves where its parent can read it.
class SharedNumber {
public:
    // A shared anonymous mapping stays common to parent and child across a fork, whereas ordinary
    // memory is copied. The atomic is built inside it.
    SharedNumber()
        : memory(mmap(nullptr, sizeof(Number), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)),
          number(*new (memory) Number(0)) {}
    // A copy would unmap the same memory a second time.
    SharedNumber(const SharedNumber&) = delete;
    ~SharedNumber() { munmap(memory, sizeof(Number)); }

    std::atomic<int>& operator*() { return number; }
    std::atomic<int>* operator->() { return &number; }

private:
    using Number = std::atomic<int>;
    // Must stay declared before number, whose initialiser builds the atomic in this memory.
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
        // Closes the store before the fork, because an open SQLite connection must not be carried
        // into a child process.
        EndRun();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child opens the save itself. As play doesn't return, it never reaches the
            // parent's steps below.
            Preferences::Open(folder.Path());
            play();
        }
        waitForKill(child);
        // SIGKILL can't be caught, so the child gets no chance to tidy up.
        kill(child, SIGKILL);
        // Waits until the child is really gone, and its file locks with it, before the save is
        // opened again.
        waitpid(child, nullptr, 0);
        Restart();
    }

    // Declared first because both paths below are built from it.
    TemporaryFolder folder;
    fs::path save = folder.Path() / SaveFolder::SAVE_NAME;
    fs::path spare = folder.Path() / SaveFolder::SPARE_NAME;
};

TEST_F(PreferencesTest, KeepsEachTypeExactly) {
    // The explicit length keeps the zero byte in the middle. With the quote and the Chinese
    // characters the text tries out binding and encoding, and it serves as a key as well.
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
    // Types aren't converted: the text "12" and the float 3 both give the fallback when read as
    // integers.
    EXPECT_EQ(Preferences::GetInt("digits", -1), -1);
    EXPECT_EQ(Preferences::GetInt("whole", -1), -1);
}

TEST_F(PreferencesTest, SavesOnlyWhenAFrameWithAFlushEnds) {
    SaveFrame(1);
    // This change gets first an end of frame without a flush, then a flush without an end of
    // frame. Neither alone saves it, though it can be read in memory.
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
    // Written after DeleteAll within the same commit, so the deletion must not take it along.
    Preferences::SetInt("new", 1);
    Preferences::CommitNow();
    Restart();
    EXPECT_THAT(Preferences::Keys(), testing::ElementsAre("new"));
}

// The child reports a frame once SaveFrame has returned. A kill between the commit and the report
// leaves one frame more on disk than was reported, which is why committed + 1 is accepted too.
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
    // A kill must not be mistaken for damage, which would put the save aside.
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
                // The watcher is called as a frame ends, before its commit. The number heard may
                // therefore be ahead of the disk, but not behind it.
                Preferences::Watch([&] { *heard = Preferences::GetInt("frame"); });
                SaveFramesUntilKilled([](int) {});
            },
            [&](pid_t child) {
                // Every kill comes after a frame at least, however slowly a loaded disk lets them commit.
                const int before = *heard;
                while (*heard == before && waitpid(child, nullptr, WNOHANG) == 0) {
                    std::this_thread::yield();
                }
                std::this_thread::sleep_for(std::chrono::microseconds(3000 + random() % 20000));
            });
        ASSERT_LE(WholeFrame(), heard->load()) << "round " << round;
    }
    EXPECT_GT(*heard, 40);
}

// A tool may stop watching from inside its own call, and what the watcher holds must outlive that call.
TEST_F(PreferencesTest, AWatcherMayEndItselfWhileItRuns) {
    std::vector<std::string> heard;
    // The name is long enough to live on the heap, so reading it after its function was destroyed
    // would be noticed. The first call takes the watcher away, and the second frame must not add
    // another entry.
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
        // Opening for reading as well as writing keeps the rest of the file; writing alone would
        // empty it first.
        std::fstream(path, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << Noise(size);
    };
    // Each kind of damage is done to either copy, after a clean commit and after a crash: 6 * 2 *
    // 2 = 24 frames, each of which must survive.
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
                // A crashed round has only the commit made at the end of its frame. That has to be
                // enough to restore the frame from the files that remain.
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
    // The two sizes make two different noises, so the end of the test can tell which damaged save
    // received which number.
    for (const size_t size : {5000, 6000}) {
        Preferences::CommitNow();
        EndRun();
        std::ofstream(save) << Noise(size);
        std::ofstream(spare) << Noise(size);
        Restart();
        // With both copies unreadable the game starts with no values, and still keeps the damaged
        // files.
        EXPECT_THAT(Preferences::Keys(), testing::IsEmpty());
        SaveFrame(1);
    }
    EXPECT_EQ(Files::Read(save.string() + ".damaged-1"), Noise(5000));
    // The first name was already taken, so the second damaged save gets the next number and
    // replaces nothing.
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
        // Set once and not written again, so it has to be made up for from what the store still
        // holds in memory.
        Preferences::SetInt("while full", 7);
        SaveFrame(2);
        SaveFrame(3);
    }
    // Two frames failed, but the trouble is reported once instead of in every frame.
    EXPECT_EQ(errors, 1);
    // Nothing new is written or flushed here. The store has to try again by itself, and these ends
    // of frames give it the occasion.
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
        // The final commit fails as well, and it must neither throw nor spoil the frame already on
        // disk.
        Preferences::CommitNow();
    }
    Restart();
    EXPECT_EQ(WholeFrame(), 1);
}

// Each frame also leaves a new key behind, so that the save keeps growing, as progress does.
void GrowFrame(int frame) {
    Preferences::SetText(fmt::format("grown {}", frame), std::string(500, 'g'));
    SaveFrame(frame);
}

// The frames after the last that a restart finds.
int FramesLostSince(int lastFrame) {
    // A mixed save counts as frame -1, which gives lastFrame + 1 and so can't pass for a loss of
    // 0.
    return lastFrame - WholeFrame();
}

TEST_F(PreferencesTest, TheJournalsStaySmall) {
    constexpr std::uintmax_t MOST_JOURNAL = 256 * 1024;
    std::uintmax_t largest = 0;
    // 400 frames write close to 5 MB in all, far beyond the limit, so the journals have to be
    // emptied again and again along the way.
    for (int frame = 1; frame <= 400; ++frame) {
        SaveFrame(frame);
        for (const fs::path& file : {save, spare}) {
            std::error_code absent;
            const std::uintmax_t size = fs::file_size(file.string() + "-wal", absent);
            // For a missing file file_size returns the largest number there is, which would spoil
            // the maximum.
            largest = std::max(largest, absent ? 0 : size);
        }
    }
    EXPECT_LE(largest, MOST_JOURNAL);
}

TEST_F(PreferencesTest, EveryCommitReachesTheDisk) {
    FaultyDisk disk;
    for (int frame = 1; frame <= 5; ++frame) {
        SaveFrame(frame);
        // Asked right after the frame ends, with no CommitNow: what a commit wrote must not be
        // left waiting for a later sync.
        EXPECT_THAT(disk.Unsynced(), testing::IsEmpty()) << "frame " << frame;
    }
}

// The disk fills while the game plays, for many frames, and is then freed: the game plays on, and once the
// disk has room again, the save holds the last frame.
TEST_F(PreferencesTest, ASmallDiskThatFillsAndIsFreedLosesNothing) {
    // In the case named full nothing but the size limit refuses writes; the other two have the
    // disk fail by itself as well.
    const std::map<std::string, FaultyDisk::Fault> faults = {{"full", FaultyDisk::Fault::NONE},
                                                             {"out of room", FaultyDisk::Fault::FULL},
                                                             {"broken", FaultyDisk::Fault::BROKEN}};
    int frame = 0;
    for (const auto& [name, fault] : faults) {
        FaultyDisk disk;
        SaveFrame(++frame);
        disk.LimitTo(disk.Used() + 200 * 1024);
        disk.Fail(fault);
        // The bound on frames ends the loop if the disk refuses nothing, and the check below then
        // fails with the name of the case.
        while (disk.Refused() == 0 && frame < 2000) {
            GrowFrame(++frame);
        }
        ASSERT_GT(disk.Refused(), 0) << name;
        // Play goes on long after the first refusal, so a whole stretch of frames exists in memory
        // alone.
        for (int more = 0; more < 300; ++more) {
            GrowFrame(++frame);
        }
        disk.LimitTo(FaultyDisk::UNLIMITED);
        disk.Fail(FaultyDisk::Fault::NONE);
        for (int idleFrame = 0; idleFrame < 300; ++idleFrame) {
            Preferences::EndFrame();
        }
        Restart();
        EXPECT_EQ(FramesLostSince(frame), 0) << name;
        EXPECT_TRUE(Preferences::Has(fmt::format("grown {}", frame))) << name;
    }
}

// A real file system of 2 MB, which a filler takes up while the game plays and then gives back.
TEST_F(PreferencesTest, ARealSmallDiskThatFillsAndIsFreedLosesNothing) {
    // The fixture has opened a save in its own folder, which has to be closed before another is
    // opened on the small disk.
    EndRun();
    const fs::path mounted = folder.Path() / "small";
    fs::create_directory(mounted);
    if (mount("tmpfs", mounted.c_str(), "tmpfs", 0, "size=2m") != 0) {
        GTEST_SKIP() << "a small file system needs the right to mount one: " << std::strerror(errno);
    }
    // Cleans up on every way out of the test, a failed check included. The save is closed before
    // its file system is detached. The pointer belongs to mounted, which has to outlive this
    // guard.
    const std::unique_ptr<const char, void (*)(const char*)> unmount(mounted.c_str(), [](const char* path) {
        EndRun();
        umount2(path, MNT_DETACH);
    });
    Preferences::Open(mounted);
    int frame = 0;
    SaveFrame(++frame);
    const fs::path filler = mounted / "filler";
    {
        std::ofstream fill(filler, std::ios::binary);
        const std::string block(4096, 'f');
        // Stops once 64 KB or less is left. The 600 frames below add some 300 KB of new keys, so
        // they are sure to run out of room.
        while (fill.write(block.data(), block.size()) && fs::space(mounted).available > 64 * 1024) {
        }
    }
    int errors = 0;
    const Log::Listener listener(
        [&](LogLevel level, std::string_view) { errors += level == LogLevel::ERROR; });
    for (int played = 0; played < 600; ++played) {
        GrowFrame(++frame);
    }
    // Without an error the disk had room enough, and the test would prove nothing.
    EXPECT_GT(errors, 0) << "the disk never filled";
    fs::remove(filler);
    for (int idleFrame = 0; idleFrame < 300; ++idleFrame) {
        Preferences::EndFrame();
    }
    std::cout << "frames lost on a full disk: " << FramesLostSince(frame) << "\n";
    EndRun();
    Preferences::Open(mounted);
    // Counted after closing and reopening, so the answer comes from the files and not from memory.
    EXPECT_EQ(FramesLostSince(frame), 0);
    for (const char* file : {SaveFolder::SAVE_NAME, SaveFolder::SPARE_NAME}) {
        std::error_code absent;
        const std::uintmax_t journal = fs::file_size(mounted / (std::string(file) + "-wal"), absent);
        EXPECT_LE(absent ? 0 : journal, 256 * 1024) << file;
    }
}

// Damage that SQLite's own checks can't see, such as a number changed in place, must not pass as the
// progress. Every flip either leaves what loads as it was, or the other copy is used and kept.
TEST_F(PreferencesTest, NoFlippedBitLoadsAsGood) {
    constexpr int FLIPS = 300;
    for (int key = 0; key < 300; ++key) {
        Preferences::SetInt(fmt::format("int {}", key), key * 7919);
        Preferences::SetFloat(fmt::format("float {}", key), static_cast<float>(key) / 3);
        Preferences::SetText(fmt::format("text {}", key), fmt::format("星核 {}", key));
    }
    Preferences::CommitNow();
    EndRun();
    // Read straight from the file, past Preferences, as the measure for all that follows. There
    // are 300 keys of each of three types.
    const SavedValues good = SaveFile(save).Read().values;
    ASSERT_EQ(good.size(), 900U);
    const std::string pristine[] = {*Files::Read(save), *Files::Read(spare)};

    std::mt19937 random(25);
    std::map<std::string, int> loadedAsGood;
    for (const fs::path& damaged : {save, spare}) {
        const fs::path& other = damaged == save ? spare : save;
        for (int flip = 0; flip < FLIPS; ++flip) {
            // Each flip starts from an empty folder with both pristine files, so no journal or
            // file set aside by the flip before can help or hinder.
            fs::remove_all(folder.Path());
            fs::create_directories(folder.Path());
            std::ofstream(save, std::ios::binary) << pristine[0];
            std::ofstream(spare, std::ios::binary) << pristine[1];
            std::string bytes = *Files::Read(damaged);
            const size_t offset = random() % bytes.size();
            // Changes exactly one bit of one byte.
            bytes[offset] = static_cast<char>(bytes[offset] ^ (1 << (random() % 8)));
            std::ofstream(damaged, std::ios::binary) << bytes;

            Restart();
            // Compares the number of keys as well as each value, so an added key is noticed just
            // like a lost or altered one.
            const bool sound =
                Preferences::Keys().size() == good.size() && std::ranges::all_of(good, [](const auto& entry) {
                    return Preferences::Describe(entry.first) ==
                           std::visit([](const auto& v) { return fmt::to_string(v); }, entry.second);
                });
            loadedAsGood[damaged.filename()] += !sound;
            // The commit gives the store its chance to carry damage over. The check below reads
            // the other copy by itself and expects it to hold the good values still.
            Preferences::CommitNow();
            EndRun();
            EXPECT_TRUE(SaveFile(other).Read().values == good) << damaged.filename() << " offset " << offset;
        }
    }
    std::cout << "flips loaded as good: " << loadedAsGood[SaveFolder::SAVE_NAME] << " of " << FLIPS << " in "
              << SaveFolder::SAVE_NAME << ", " << loadedAsGood[SaveFolder::SPARE_NAME] << " of " << FLIPS
              << " in " << SaveFolder::SPARE_NAME << "\n";
    EXPECT_THAT(loadedAsGood, testing::Each(testing::Pair(testing::_, 0)));
}

// A save written before the values were digested.
TEST_F(PreferencesTest, ASaveOfTheFirstFormatLoadsWithAllItsValues) {
    EndRun();
    fs::remove(save);
    fs::remove(spare);
    {
        // The block closes this database before Restart opens the same file.
        Database old(save);
        old.Run("PRAGMA journal_mode = WAL");
        old.Run("CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        old.Run("REPLACE INTO preferences VALUES (?, ?)", {"coins", std::int64_t{1234}});
        old.Run("REPLACE INTO preferences VALUES (?, ?)", {"ratio", 0.5});
        old.Run("REPLACE INTO preferences VALUES (?, ?)", {"name", "星核"});
        old.RunOnce("PRAGMA user_version = 41");
    }
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 1234);
    EXPECT_EQ(Preferences::GetFloat("ratio"), 0.5f);
    EXPECT_EQ(Preferences::GetText("name"), "星核");
    // A change on top of the old format must last, and the values not written again must last
    // beside it.
    Preferences::SetInt("coins", 1235);
    Preferences::CommitNow();
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 1235);
    EXPECT_EQ(Preferences::GetText("name"), "星核");
}

// A spare that can't even be opened is put aside and made again; the save itself is good.
TEST_F(PreferencesTest, ABrokenSpareIsSetAsideAndMadeAgain) {
    SaveFrame(1);
    Preferences::CommitNow();
    EndRun();
    fs::remove(spare);
    // A folder in the file's place can't be opened as a database, unlike a damaged file, which can
    // at least be read.
    fs::create_directory(spare);
    Restart();
    EXPECT_EQ(WholeFrame(), 1);
    SaveFrame(2);
    Preferences::CommitNow();
    EXPECT_TRUE(fs::is_directory(spare.string() + ".damaged-1"));
    EndRun();
    // With the save gone, only the newly made spare can supply frame 2, which shows that it was
    // filled completely.
    fs::remove(save);
    Restart();
    EXPECT_EQ(WholeFrame(), 2);
}

TEST_F(PreferencesTest, ASaveThatCannotBeOpenedIsNotMistakenForNone) {
    EndRun();
    fs::remove(save);
    fs::create_directory(save);
    // Opening has to stop with an error. Going on without any values would look like a new game,
    // and its first commit would treat the progress as absent.
    EXPECT_THROW(Restart(), FatalError);
}

} // namespace
} // namespace engine
