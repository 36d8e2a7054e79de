/*
 * Exercises the engine's file access in a folder of its own: the instance lock, the bounded log,
 * credentials, streamed assets and text resources. Package points the content root into that
 * folder and writes an asset there. The content root is shared by the whole process, so the
 * fixture remembers it at the start and puts it back at the end.
 */
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/FatalError.h"
#include "engine/base/PerRun.h"
#include "engine/data/Content.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Files.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/WebRequest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
protected:
    ~FilesTest() override {
        Content::SetRoot(assetsBefore);
        EndRun();
    }

    void Package(const fs::path& path, std::string_view bytes) {
        // The space and the percent sign in the folder's name check that paths and file URLs are
        // taken literally.
        Content::SetRoot(folder.Path() / "my 100% assets");
        fs::create_directories((Content::Root() / path).parent_path());
        std::ofstream(Content::Root() / path) << bytes;
    }

    TemporaryFolder folder;
    fs::path assetsBefore = Content::Root();
};

TEST_F(FilesTest, OneGameAtATimeHasTheDataFolder) {
    // Neither folder exists yet, so taking the lock has to create them.
    const fs::path data = folder.Path() / "new" / "data";
    std::optional<InstanceLock> first(data);
    // A second lock is refused even within the same process, until the first is released.
    EXPECT_THROW(InstanceLock{data}, FatalError);
    first.reset();
    EXPECT_NO_THROW(InstanceLock{data});
}

TEST_F(FilesTest, TheLogStaysBoundedAcrossRunsAndKeepsTheLatestLines) {
    const fs::path path = folder.Path() / "log";
    for (int run = 0; run < 30; ++run) {
        LogFile log(path, 1000);
        // Run 28 writes one line of 5000 characters, five times the limit, and the file must stay
        // within 1000 bytes even then.
        log.Write(std::string(run == 28 ? 5000 : 100, 'x'));
        log.Write(fmt::format("run {}", run));
        EXPECT_LE(fs::file_size(path), 1000);
    }
    EXPECT_THAT(Files::Read(path).value(), testing::EndsWith("run 29\n"));
    EXPECT_LE(fs::file_size(path.string() + ".old"), 1000);
}

TEST_F(FilesTest, OnlyTheOwnerCanReadACredential) {
    Files::SetDataFolder(folder.Path());
    EXPECT_TRUE(Credentials::Write("account", "a long first token"));
    EXPECT_TRUE(Credentials::Write("account", "second"));
    EXPECT_EQ(Credentials::Read("account"), "second");
    // Looks at every file in the folder, so a leftover from replacing the first token would be
    // checked as well.
    for (const auto& file : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }

    // Writing an empty text removes the credential together with its file.
    EXPECT_TRUE(Credentials::Write("account", ""));
    EXPECT_EQ(Credentials::Read("account"), "");
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(FilesTest, AStreamingAssetArrivesInALaterFrame) {
    Package("streaming/config.json", "{}");
    const std::string root = "file:///" + Resources::StreamingRoot();

    WebRequest request({.url = root + "/config.json"});
    // The order matters: the first question is answered with no, and the asset is there at the
    // second.
    EXPECT_FALSE(request.IsDone());
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(request.Response().body, "{}");
    EXPECT_FALSE(WebRequest({.url = root + "/absent.json"}).Wait().Succeeded());
    EXPECT_FALSE(WebRequest({.url = root}).Wait().Succeeded());
}

TEST_F(FilesTest, ResourcesAreFoundWithoutTheirEnding) {
    Package("resources/lists/words.txt", "one");
    Package("outside.txt", "two");
    EXPECT_EQ(Resources::LoadText("lists/words"), "one");
    // A part of a name, a folder, and a path that leads out of the resources must not be found.
    for (const char* path : {"lists/word", "lists", "../outside"}) {
        EXPECT_FALSE(Resources::LoadText(path)) << path;
    }
}

} // namespace
} // namespace engine
