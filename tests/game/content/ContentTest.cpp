/*
 * Runs the content audit on the real game, where it must find nothing, and on a tiny planted one,
 * where each kind of fault must show. The fixture plants a sound game in a temporary folder, a
 * case overwrites or adds files there, and Audit() points the shared content root at it while the
 * audit runs. Cases compare whole lists of findings, so the planted game itself must yield none.
 */
#include <fstream>

#include "ContentAudit.h"
#include "engine/data/Content.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Where the game's literals are, and those of the tools and tests, which may reach content too.
const std::vector<std::filesystem::path> GAME_CODE{"src"};
const std::vector<std::filesystem::path> OTHER_CODE{"tools", "tests"};

using ContentTest = EngineTest;

TEST_F(ContentTest, EveryNamedFileIsThereEveryFileIsReachedAndEveryCharacterHasAGlyph) {
    // Both lists have the same type, so swapping them would compile, but hold the tests' literals
    // to the strict rule meant for the game.
    const ContentAudit::Findings findings = ContentAudit::Run(OTHER_CODE, GAME_CODE);
    EXPECT_THAT(findings.missing, IsEmpty());
    EXPECT_THAT(findings.unused, IsEmpty()) << "delete them, or name them where they are meant to be used";
    EXPECT_THAT(findings.unshowable, IsEmpty());
}

// A small game in which each case plants one fault.
class AuditTest : public EngineTest {
protected:
    // Tests may run side by side, each in a process of its own.
    AuditTest()
        : folder(std::filesystem::path(testing::TempDir()) /
                 fmt::format("audit-{}", testing::UnitTest::GetInstance()->current_test_info()->name())) {
        Plant();
    }

    ~AuditTest() override { std::filesystem::remove_all(folder); }

    // Empties the folder first, so that a file which one case added, such as code/Menu.cpp, can't
    // reach the next.
    void Plant() const {
        std::filesystem::remove_all(folder);
        // Names content in several ways: a path without its ending, a folder and an ending around
        // a run-time name, and names below assets/resources and assets/streaming. The apostrophe
        // in 20'000 separates digits and opens no literal.
        Write("code/Game.cpp", R"(auto start = "a/start"; // "a/gone" in a comment names nothing
auto bell = Folder() / "a/alerts" / (name + ".svg");
auto words = Resources::LoadText("lists/words"); auto config = "config.json"; int n = 20'000;)");
        Write("assets/a/start.yaml", R"(import: [a/kit]
name: start
children:
  - {use: icon, with: {icon: star}}
  - {name: label, Text: {text: 开始}}
  - {name: clip, events: {0.5: Sound a_hum}})");
        // With star given for icon, the picture becomes a/icons/star.svg. Nothing uses framed, yet
        // a/frames counts as reached, as the parameter stands after the # and not in the path.
        Write("assets/a/kit.yaml", R"(templates:
  icon:
    params: {icon: ~}
    picture: a/icons/$(icon).svg
  framed:
    params: {look: ~}
    children: [{use: a/frames#$look}])");
        Write("assets/a/frames.yaml", "templates: {plain: {name: frame}}");
        Write("assets/a/icons/star.svg", "<svg/>");
        Write("assets/a/alerts/bell.svg", "<svg/>");
        Write("assets/a/sounds/voice.yaml", "a_hum: {loudness: -14}\n");
        Write("assets/resources/lists/words.txt", "word\n");
        Write("assets/streaming/config.json", "{}");
    }

    void Write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path) << text;
    }

    ContentAudit::Findings Audit() const {
        const std::filesystem::path assets = Content::Root();
        // The root is shared by the whole process, so the old one must return before other tests
        // load content.
        Content::SetRoot(folder / "assets");
        ContentAudit::Findings findings = ContentAudit::Run({}, {folder / "code"});
        Content::SetRoot(assets);
        return findings;
    }

    std::filesystem::path folder;
};

TEST_F(AuditTest, FindsNothingWrongInASoundGame) {
    const ContentAudit::Findings findings = Audit();
    EXPECT_THAT(findings.missing, IsEmpty());
    EXPECT_THAT(findings.unused, IsEmpty());
    EXPECT_THAT(findings.unshowable, IsEmpty());
}

TEST_F(AuditTest, FindsANameThatLeadsNowhere) {
    const struct {
        const char* path;
        const char* text;
        const char* finding;
    } cases[] = {
        {"assets/a/start.yaml", "picture: a/icons/moon.svg", "a/start.yaml:1 names 'a/icons/moon.svg'"},
        {"assets/a/start.yaml", "Look: a/kit#frame", "'a/kit#frame', a template that a/kit does not have"},
        {"assets/a/start.yaml", "children: [{use: frame}]", "frame"},
        {"assets/a/start.yaml", "import: [a/colors]", "cannot read assets/a/colors.yaml"},
        {"code/Menu.cpp", R"(Scene::Load("a/menu");)", "Menu.cpp:1 names 'a/menu'"},
    };
    for (const auto& [path, text, finding] : cases) {
        // Replacing start.yaml also leaves files such as the star unreached, so the case checks
        // the missing names alone, and exactly one of them.
        Write(path, text);
        EXPECT_THAT(Audit().missing, ElementsAre(HasSubstr(finding))) << text;
        Plant();
    }
}

TEST_F(AuditTest, FindsWhatNothingReaches) {
    Write("assets/a/icons/moon.svg", "<svg/>");
    Write("assets/a/old.yaml", "name: old\npicture: a/icons/moon.svg\n");
    // The new start imports a/kit but no longer uses icon, so no star is filled in and star.svg
    // falls out of reach. It still names a_hum, which leaves a_buzz as the one unused sound.
    Write("assets/a/start.yaml", "import: [a/kit]\nname: start\nclip: a_hum\n");
    Write("assets/a/sounds/voice.yaml", "a_hum: {loudness: -14}\na_buzz: {loudness: -14}\n");
    EXPECT_THAT(Audit().unused, ElementsAre("a/icons/moon.svg", "a/icons/star.svg", "a/old.yaml",
                                            "the sound a_buzz of a/sounds/voice.yaml"))
        << "a file that only a dead one names is dead too, and so is one that only an unused template would "
           "name";
}

TEST_F(AuditTest, FindsACharacterThatNoFontHas) {
    Write("assets/a/start.yaml", "name: start\nText: {text: 开始🤖}\n");
    Write("code/Toast.cpp", R"(Show("出发𓀀");)");
    EXPECT_THAT(Audit().unshowable,
                UnorderedElementsAre(HasSubstr("start.yaml:2: no font has '🤖' (U+1F916)"),
                                     HasSubstr("Toast.cpp:1: no font has '𓀀'")));
}

} // namespace
} // namespace game
