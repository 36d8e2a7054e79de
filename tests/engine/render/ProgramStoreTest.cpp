/*
 * Links one small program through stores on a temporary folder and tells a link from sources apart
 * from a read of a file by the store's count of loaded programs. LinkIsLoaded makes a new store
 * for the call, so what passes from one link to the next is what lies in the folder. The tests
 * then look at the number of files as well as at the count. An offscreen window is opened before
 * any linking, since the GL calls need a context.
 */
#include <fstream>

#include "engine/platform/Files.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/ProgramStore.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// The vertex source uses `color` and the fragment sources `color` and `fragment` without declaring
// them, so Link has to supply the declarations. `lift` must take part in gl_Position: a linker may
// drop a uniform that has no effect, and its location would then be -1.
constexpr const char* VERTEX = R"(
uniform float lift;
void main() {
    gl_Position = vec4(0, lift, 0, 1);
    color = vec4(1);
})";
constexpr const char* FRAGMENT = "void main() { fragment = color; }";
constexpr const char* OTHER_FRAGMENT = "void main() { fragment = color * 0.5; }";

class ProgramStoreTest : public EngineTest {
protected:
    std::vector<std::filesystem::path> Files() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            files.push_back(entry.path());
        }
        return files;
    }

    // Linked, and with what its sources declare.
    static void ExpectWorking(GLuint program) {
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        EXPECT_TRUE(linked);
        EXPECT_NE(glGetUniformLocation(program, "lift"), -1);
        glDeleteProgram(program);
    }

    // Links the pair with a new store on the folder, and says whether it was read from a file.
    bool LinkIsLoaded(const char* fragment = FRAGMENT) const {
        ProgramStore store(folder.Path());
        ExpectWorking(store.Link(VERTEX, fragment));
        return store.Loaded() == 1;
    }

    Window window{Window::Kind::OFFSCREEN};
    TemporaryFolder folder;
};

TEST_F(ProgramStoreTest, ALaterStartReadsWhatAnEarlierOneLinked) {
    EXPECT_FALSE(LinkIsLoaded());
    ASSERT_EQ(Files().size(), 1);
    EXPECT_TRUE(LinkIsLoaded());
    EXPECT_TRUE(LinkIsLoaded());
}

TEST_F(ProgramStoreTest, OtherSourcesAreLinkedAndKeptApart) {
    EXPECT_FALSE(LinkIsLoaded());
    EXPECT_FALSE(LinkIsLoaded(OTHER_FRAGMENT));
    EXPECT_EQ(Files().size(), 2);
    EXPECT_TRUE(LinkIsLoaded(OTHER_FRAGMENT));
    EXPECT_TRUE(LinkIsLoaded());
}

// However a file was spoilt, the program is linked from its sources, and the file replaced by one that
// the next start reads.
TEST_F(ProgramStoreTest, AFileThatDoesNotMatchIsLinkedAnewAndReplaced) {
    const std::vector<std::pair<std::string, std::function<std::string(std::string)>>> spoilers{
        {"emptied", [](const std::string&) { return std::string(); }},
        {"cut short", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"a byte changed",
         [](std::string bytes) {
             // Turning over the last byte keeps the length, so a check of the size alone would not
             // notice it.
             bytes.back() = static_cast<char>(~bytes.back());
             return bytes;
         }},
        {"a byte more", [](const std::string& bytes) { return bytes + '\0'; }},
        {"not one", [](const std::string& bytes) { return std::string(bytes.size(), 'x'); }},
    };
    EXPECT_FALSE(LinkIsLoaded());
    ASSERT_EQ(Files().size(), 1);
    const std::filesystem::path file = Files().front();
    for (const auto& [spoilt, spoil] : spoilers) {
        // Read anew in each round, because the round before had the file replaced.
        const std::string good = Files::Read(file).value();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << spoil(good);
        EXPECT_FALSE(LinkIsLoaded()) << spoilt;
        EXPECT_TRUE(LinkIsLoaded()) << spoilt;
        EXPECT_EQ(Files().size(), 1) << spoilt;
    }
}

// The second link of the same pair on the same store must not count as loaded either.
TEST_F(ProgramStoreTest, WithoutAFolderNothingIsKept) {
    ProgramStore store("");
    ExpectWorking(store.Link(VERTEX, FRAGMENT));
    ExpectWorking(store.Link(VERTEX, FRAGMENT));
    EXPECT_EQ(store.Loaded(), 0);
    EXPECT_TRUE(Files().empty());
}

} // namespace
} // namespace engine
