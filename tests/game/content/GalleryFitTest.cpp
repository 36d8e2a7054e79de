/*
 * Lays out the gallery's subjects offscreen at each width in SCREEN_WIDTHS and gathers the misfits
 * of all screens, so that one failure lists them together. Misfits gives an empty list for a
 * screen that fits and nullopt for a subject that is no screen, which keeps models out of the
 * count. A last case tries the detection itself on content defined in memory.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "desktop/Folders.h"
#include "engine/data/Content.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "gallery/Sheets.h"
#include "gallery/Subjects.h"

namespace tools {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

// The screens as build/gallery shows them: with none of the game's behaviour, each part as its file leaves
// it.
class GalleryFitTest : public testing::Test {
protected:
    // Members are built before this body runs, so the window and the renderer exist before the
    // root is set.
    GalleryFitTest() { Content::SetRoot(desktop::FindAssetFolder()); }

    std::optional<std::vector<std::string>> Misfits(const std::string& name, int width) {
        return ScreenMisfits(name, {}, renderer, width);
    }

    // Must stay above the renderer: members are built in this order and destroyed in reverse, so
    // the window outlives it.
    const Window window{Window::Kind::OFFSCREEN};
    Renderer renderer;
};

class EveryGalleryScreenTest : public GalleryFitTest, public testing::WithParamInterface<int> {};

TEST_P(EveryGalleryScreenTest, Fits) {
    std::vector<std::string> screens;
    std::vector<std::string> misfits;
    const auto check = [&](const std::string& subject) {
        const auto found = Misfits(subject, GetParam());
        if (found) {
            screens.push_back(subject);
            for (const std::string& misfit : *found) {
                misfits.push_back(fmt::format("{}: {}", subject, misfit));
            }
        }
        return true;
    };
    VisitSubjects("", check, [](const std::string&, const std::string&) {});
    // Without this, a walk that found no screens would leave misfits empty and pass.
    EXPECT_THAT(screens,
                testing::IsSupersetOf({"scenes/game", "inventory/loot_boxes/screen", "kit/sheet#page"}));
    EXPECT_TRUE(misfits.empty()) << misfits.size() << " faults:\n"
                                 << fmt::format("{}", fmt::join(misfits, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Widths, EveryGalleryScreenTest, testing::ValuesIn(SCREEN_WIDTHS));

TEST_F(GalleryFitTest, ReportsWhatFitsFindsOnAScreenAndSkipsAModel) {
    // The boxes are 50 high, so a shift of 80 leaves a gap of 30 between them, while a shift of 10
    // makes them share 40. Each Define puts its own params line in front.
    const std::string texts = R"(
name: screen
anchor: fill
children:
  - {name: first, size: [240, 50], Text: {text: 第一行字, size: 36}}
  - {name: second, size: [240, 50], at: [0, $shift], Text: {text: 第二行字, size: 36}})";
    Content::Define("test/apart", "params: {shift: 80}\n" + texts);
    EXPECT_THAT(Misfits("test/apart", 540), Optional(IsEmpty()));
    Content::Define("test/overlapping", "params: {shift: 10}\n" + texts);
    EXPECT_THAT(Misfits("test/overlapping", 540), Optional(ElementsAre(HasSubstr("overlaps '第一行字'"))));
    Content::Define("test/model", "name: model\nshapes: [{box: [1, 1, 1]}]");
    EXPECT_EQ(Misfits("test/model", 540), std::nullopt);
}

} // namespace
} // namespace tools
