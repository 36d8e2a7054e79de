#include <array>
#include <fstream>
#include <thread>

#include <GLES3/gl3.h>

#include "engine/data/Content.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/PictureTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

// The least that a canvas and a mask are to the renderer.
class Board : public Drawable {
public:
    Camera* BranchCamera() override { return Owner().Get<Camera>(); }
};

class Clipper : public Drawable {
public:
    std::optional<Rect> BranchClip() override { return Owner().LocalRect(); }
};

// A unit is a pixel, counted from the middle of the screen.
class CanvasPictureTest : public PictureTest {
protected:
    CanvasPictureTest() {
        ComponentRegistry::Add<Board, Clipper>();
        Content::SetRoot(assets.Path());
        std::ofstream(assets.Path() / "flag.svg") << R"svg(<svg width="16" height="16">
            <rect width="16" height="16" fill="#ffffff"/>
            <rect width="16" height="8" fill="var(--top, #ff00ff)"/></svg>)svg";
        std::ofstream(assets.Path() / "frame.svg") << R"svg(<svg width="16" height="16">
            <rect x="2" y="2" width="12" height="12" fill="none" stroke="#ffffff" stroke-width="4"/></svg>)svg";
    }

    static std::string Canvas(std::string_view children) {
        return fmt::format("Board: {{}}\nCamera: {{orthoHeight: 1080, near: -500, far: 500}}\nchildren:{}",
                           children);
    }

    Color Over(float x, float y) const { return At(Screen::Size() / 2.0f + Vec2(x, y)); }

    TemporaryFolder assets;
};

TEST_F(CanvasPictureTest, HierarchyOrderAndLayersDecideWhateverTheDepth) {
    Build(Canvas(R"(
  - {at: [-100, 0], layer: 9, SpriteRenderer: {size: 20, color: ff0}}
  - {at: [0, 0, -200], shapes: [{box: [400, 100, 50], glow: 1, paint: "#ff0000"}]}
  - {at: [0, 0, 100], SpriteRenderer: {size: [300, 50], color: 0f0}}
  - {at: [0, 0, 200], shapes: [{box: 30, glow: 1, paint: "#0000ff"}]})"));
    Shoot();
    EXPECT_THAT(Over(170, 0), LooksLike("f00"));
    EXPECT_THAT(Over(100, 0), LooksLike("0f0"));
    EXPECT_THAT(Over(0, 0), LooksLike("00f"));
    EXPECT_THAT(Over(-100, 0), LooksLike("ff0"));
}

TEST_F(CanvasPictureTest, NestedMasksCutSpritesAndMeshesButNotWhatFollows) {
    Build(Canvas(R"(
  - size: [200, 400]
    Clipper: {}
    children:
      - size: [400, 200]
        Clipper: {}
        children:
          - {SpriteRenderer: {size: 500, color: f00}}
          - {shapes: [{box: [500, 40, 40], glow: 1, paint: "#0000ff"}]}
  - {at: [0, 300], SpriteRenderer: {size: 20, color: 0f0}})"));
    Shoot();
    EXPECT_THAT(Over(98, 98), LooksLike("f00"));
    EXPECT_THAT(Over(98, 102), LooksLike("000"));
    EXPECT_THAT(Over(98, 0), LooksLike("00f"));
    EXPECT_THAT(Over(102, 0), LooksLike("000"));
    EXPECT_THAT(Over(0, 300), LooksLike("0f0"));
}

TEST_F(CanvasPictureTest, CardsBatchWithoutChangingWhatLiesOverWhat) {
    Build(Canvas(R"(
  - each: 20
    at: [0, =$i * 50 - 500]
    children:
      - {SpriteRenderer: {size: 40, picture: {svg: flag.svg, top: "#00ff00"}}}
      - {SpriteRenderer: {size: 20, color: f00}}
      - {SpriteRenderer: {size: 10, picture: flag.svg, keyed: true, color: 00f}})"));
    Shoot();
    EXPECT_EQ(renderer.Stats().drawCalls, 3);
    EXPECT_THAT(Over(0, 15), LooksLike("0f0"));
    EXPECT_THAT(Over(0, 8), LooksLike("f00"));
    EXPECT_THAT(Over(0, 3), LooksLike("00f"));
    EXPECT_THAT(Over(0, -3), LooksLike("fff"));
}

// Only the part of a picture that is not clear is drawn, and it stays where it was in the picture's quad.
TEST_F(CanvasPictureTest, APictureOfMostlyMarginDrawsItsOwnPixelsWhereTheyWere) {
    std::ofstream(assets.Path() / "spot.svg") << R"svg(<svg width="40" height="40">
        <rect x="8" y="20" width="12" height="12" fill="#0000ff"/></svg>)svg";
    std::ofstream(assets.Path() / "clear.svg") << R"svg(<svg width="40" height="40"></svg>)svg";
    Build(Canvas(R"(
  - {SpriteRenderer: {size: 200, picture: spot.svg}}
  - {at: [0, 300], turn: [0, 0, 90], SpriteRenderer: {size: 200, picture: spot.svg}}
  - {at: [0, -300], SpriteRenderer: {size: 200, picture: clear.svg}})"));
    Shoot();
    EXPECT_EQ(renderer.Stats().triangles, 4);
    // Five canvas units to a texel of the drawing: the spot runs from -60 to 0 both ways.
    const struct {
        Vec2 at;
        const char* color;
    } cases[] = {
        {{-55, -5}, "00f"},
        {{-5, -55}, "00f"},
        {{-65, -30}, "000"},
        {{5, -30}, "000"},
        {{-30, 5}, "000"},
        {{-30, -65}, "000"},
        // A quarter turn to the left takes the spot to the right of the lower half.
        {{5, 245}, "00f"},
        {{55, 295}, "00f"},
        {{-5, 270}, "000"},
        {{30, 305}, "000"},
    };
    for (const auto& [at, color] : cases) {
        EXPECT_THAT(Over(at.x, at.y), LooksLike(color)) << at.x << ", " << at.y;
    }
}

TEST_F(CanvasPictureTest, AnEnlargedDrawingIsSharpAndAWarmUpLeavesNothingToMake) {
    Node& canvas = Build(Canvas("\n  - {active: false, SpriteRenderer: {size: 128, picture: flag.svg}}"));
    Renderer::RequestWarmUp(canvas.Child(0));
    Shoot();
    EXPECT_THAT(Over(0, 1), LooksLike("000"));

    canvas.Child(0).SetActive(true);
    for (const float scale : {0.0f, 0.02f, 0.1f, 0.5f, 1.0f}) {
        canvas.Child(0).SetLocalScale(scale);
        Shoot();
        EXPECT_EQ(renderer.Stats().picturesMade, 0) << scale;
    }
    EXPECT_THAT(Over(0, 1), LooksLike("f0f"));
    EXPECT_THAT(Over(0, -2), LooksLike("fff"));
}

// A large picture takes as long as a frame may, so once a frame's share of time is spent no second one is
// begun; and yet each share makes one, so the warm-up always moves on.
TEST_F(CanvasPictureTest, AWarmUpPastItsShareMakesOnePictureAndLeavesTheRestToTheNext) {
    const TexturePtr flag = Texture::Load("flag.svg");
    // From a quarter of its size up to eight times, over the doublings in between.
    constexpr int SIZES = 6;
    TextureCache spent([](const DrawList&, Pixels, float) { return Bitmap(); });
    int shares = 0;
    do {
        spent.LimitWarmUp(std::chrono::steady_clock::now());
        spent.WarmUp(*flag, 8);
        ++shares;
        EXPECT_EQ(spent.PicturesMade(), shares);
    } while (spent.IsWarmUpCut() && shares <= SIZES);
    EXPECT_EQ(shares, SIZES);

    TextureCache unlimited([](const DrawList&, Pixels, float) { return Bitmap(); });
    unlimited.WarmUp(*flag, 8);
    EXPECT_FALSE(unlimited.IsWarmUpCut());
    EXPECT_EQ(unlimited.PicturesMade(), SIZES);
}

// The frames go on meanwhile, and one that needs the picture before it is kept waits for it.
TEST_F(CanvasPictureTest, AWarmUpPaintsALargePictureElsewhereAndNeverTwice) {
    std::ofstream(assets.Path() / "poster.svg") << R"svg(<svg width="600" height="600">
        <rect width="600" height="600" fill="#ff00ff"/></svg>)svg";
    const TexturePtr poster = Texture::Load("poster.svg");
    const auto noStudio = [](const DrawList&, Pixels, float) { return Bitmap(); };
    // A quarter and a half of its size are small enough to be painted at once.
    constexpr int SMALL_SIZES = 2;

    TextureCache waited(noStudio);
    waited.WarmUp(*poster, 1);
    EXPECT_EQ(waited.PicturesMade(), SMALL_SIZES);
    EXPECT_TRUE(waited.IsPainting());
    EXPECT_NE(waited.Find(*poster, 1).texture, 0U);
    EXPECT_FALSE(waited.IsPainting());
    EXPECT_EQ(waited.PicturesMade(), SMALL_SIZES + 1);

    TextureCache kept(noStudio);
    kept.WarmUp(*poster, 1);
    for (int share = 0; share < 1000 && kept.IsPainting(); ++share) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        kept.LimitWarmUp(std::chrono::steady_clock::now());
    }
    EXPECT_FALSE(kept.IsPainting());
    EXPECT_EQ(kept.PicturesMade(), SMALL_SIZES + 1);
    kept.Find(*poster, 1);
    EXPECT_EQ(kept.PicturesMade(), SMALL_SIZES + 1);
}

// The driver may still be drawing a frame while the next one is batched and sent, but pixels read before
// the next is sent are of the last whole, and pixels read after it of the next.
TEST_F(CanvasPictureTest, EachFrameFindsTheOneBeforeItWholeAndPixelsReadAreOfTheLast) {
    Node& canvas = Build(Canvas(R"(
  - {SpriteRenderer: {size: 2000, color: f00}}
  - {active: false, SpriteRenderer: {size: 2000, color: 0f0}})"));
    const auto middle = [] {
        constexpr float MOST = 255;
        std::array<uint8_t, 4> texel{};
        glReadPixels(static_cast<GLint>(Screen::Width() / 2), static_cast<GLint>(Screen::Height() / 2), 1, 1,
                     GL_RGBA, GL_UNSIGNED_BYTE, texel.data());
        return Color{texel[0] / MOST, texel[1] / MOST, texel[2] / MOST, 1};
    };
    renderer.Draw({.size = Screen::Size()});
    canvas.Child(1).SetActive(true);
    Color before;
    renderer.Draw({.size = Screen::Size()}, [&] { before = middle(); });
    EXPECT_THAT(before, LooksLike("f00"));
    EXPECT_THAT(middle(), LooksLike("0f0"));
}

TEST_F(CanvasPictureTest, TheFirstFrameLeavesTheWarmUpToTheFramesAfterIt) {
    Node& canvas = Build(Canvas("\n  - {active: false, SpriteRenderer: {size: 128, picture: flag.svg}}"));
    Renderer::RequestWarmUp(canvas.Child(0));
    renderer.Draw({.size = Screen::Size()});
    EXPECT_TRUE(Renderer::IsWarmingUp());
    // One picture at least in each, for the flag's six sizes from a quarter to eight times its own.
    constexpr int MOST_FRAMES = 6;
    for (int frame = 0; frame < MOST_FRAMES && Renderer::IsWarmingUp(); ++frame) {
        renderer.Draw({.size = Screen::Size()});
    }
    EXPECT_FALSE(Renderer::IsWarmingUp());
}

TEST_F(CanvasPictureTest, AModelsPictureShowsItsFrontOnAClearGroundAndLeavesNoTrace) {
    Content::Define("toy", R"(
Material: {palette: {main: f00}, shine: 0}
Climate: {automatic: true, sky: {colors: f00}}
children:
  - {shapes: [{box: [1, 4, 1], glow: 1, paint: "#0000ff"}]}
  - {name: face, at: [0, 1, 1], shapes: [{box: 1, glow: 1, paint: main}]})");
    Build(Canvas(R"(
  - {SpriteRenderer: {size: 2000, color: fff}}
  - {SpriteRenderer: {size: 128, picture: {model: toy, turn: 0}}}
  - at: [0, 200]
    SpriteRenderer: {size: 128, picture: {model: toy, turn: 0, focus: face, corner: 64, texture: {main: 0f0}}})"));
    Shoot();
    EXPECT_THAT(Over(0, 30), LooksLike("f00"));
    EXPECT_THAT(Over(0, -30), LooksLike("00f"));
    EXPECT_THAT(Over(40, 0), LooksLike("fff"));
    EXPECT_THAT(Over(40, 200), LooksLike("0f0"));
    EXPECT_THAT(Over(52, 252), LooksLike("fff"));
    EXPECT_EQ(Scene::Root().ChildCount(), 1);
    EXPECT_EQ(Atmosphere::Current().sky, nullptr);
}

// A screen's wall hides the world, which is then not drawn at all; whatever lets it show is drawn under it.
TEST_F(CanvasPictureTest, TheWorldIsSkippedOnlyBehindAnOpaqueWallThatFillsTheScreen) {
    const struct {
        std::string wall;
        // What shows above the middle when it hides.
        std::string color;
    } cases[] = {
        {"{SpriteRenderer: {size: 2000, color: 00f}}", "00f"},
        {"{turn: [0, 0, 45], SpriteRenderer: {size: 2000, color: 00f}}", "00f"},
        // Its bounds cover the screen, but its corners do not.
        {"{turn: [0, 0, 45], SpriteRenderer: {size: 1000, color: 00f}}", ""},
        {"{at: [0, 500], SpriteRenderer: {size: [2000, 1000], color: 00f}}", ""},
        {"{SpriteRenderer: {size: 2000, color: [00f, 0.5]}}", ""},
        {"{SpriteRenderer: {size: 2000, color: 00f, blend: additive}}", ""},
        {"{SpriteRenderer: {size: 2000, picture: flag.svg}}", "f0f"},
        {"{SpriteRenderer: {size: 2000, picture: frame.svg}}", ""},
    };
    for (const auto& [wall, color] : cases) {
        Node& world = Build(R"(
children:
  - {at: [0, 0, -10], Camera: {fov: 53.13, layers: [0]}}
  - {shapes: [{box: 1, glow: 1, paint: "#ff0000"}]})");
        Node& canvas = Build(Canvas("\n  - " + wall));
        Shoot();
        EXPECT_EQ(renderer.Stats().drawCalls, color.empty() ? 2 : 1) << wall;
        if (!color.empty()) {
            EXPECT_THAT(Over(0, 300), LooksLike(color)) << wall;
        }
        world.DestroyNow();
        canvas.DestroyNow();
    }
}

// Drawn later, an opaque card hides what lies wholly under it, which is then left out; anything else is
// drawn.
TEST_F(CanvasPictureTest, WhatALaterOpaqueCardHidesIsNotDrawn) {
    const struct {
        std::string first;
        std::string second;
        bool hidden;
    } cases[] = {
        {"{SpriteRenderer: {size: 20, color: f00}}", "{SpriteRenderer: {size: 100, color: fff}}", true},
        {"{SpriteRenderer: {size: 20, color: f00}}", "{SpriteRenderer: {size: 100, picture: flag.svg}}",
         true},
        {"{SpriteRenderer: {size: 20, color: f00}}", "{SpriteRenderer: {size: 100, color: [fff, 0.9]}}",
         false},
        {"{SpriteRenderer: {size: 20, color: f00}}", "{SpriteRenderer: {size: 100, picture: frame.svg}}",
         false},
        {"{at: [45, 0], SpriteRenderer: {size: 20, color: f00}}", "{SpriteRenderer: {size: 100, color: fff}}",
         false},
        {"{SpriteRenderer: {size: 100, color: fff}}", "{SpriteRenderer: {size: 20, color: f00}}", false},
    };
    for (const auto& [first, second, hidden] : cases) {
        Node& canvas = Build(Canvas(fmt::format("\n  - {}\n  - {}", first, second)));
        Shoot();
        EXPECT_EQ(renderer.Stats().triangles, hidden ? 2 : 4) << first << " under " << second;
        canvas.DestroyNow();
    }
}

TEST_F(CanvasPictureTest, OfASlicedPictureOnlyTheSlicesThatALaterCardHidesAreLeftOut) {
    Build(R"(
Canvas: {}
children:
  - {size: 300, Image: {picture: frame.svg, slice: 4}}
  - {size: [304, 294], Image: {}})");
    Shoot();
    // The top and bottom rows of slices, and the card.
    EXPECT_EQ(renderer.Stats().triangles, 6 * 2 + 2);
}

// The world shows round a panel to the very pixel, even where the panel only half covers one, and what the
// panel wholly hides is left out, be it a whole body or a part of one.
TEST_F(CanvasPictureTest, APanelSparesTheWorldBehindItAndOnlyThat) {
    const std::string world = R"(
children:
  - {at: [0, 0, -10], Camera: {fov: 53.13, layers: [0]}}
  - {at: [0, 0, 5], shapes: [{box: [40, 40, 1], glow: 1, paint: "#ff0000"}]})";
    const std::string panel = Canvas("\n  - {SpriteRenderer: {size: [301, 201], color: fff}}");
    // Beside the panel, and in one mesh with another box behind it.
    const std::string beside = "\n  - {shapes: [{box: 0.5, at: [4, 0, 0], glow: 1, paint: \"#00ff00\"}]}";
    const std::string besideAndBehind =
        "\n  - {shapes: [{box: 0.5, at: [4, 0, 0], glow: 1, paint: \"#00ff00\"}, "
        "{box: 0.5, glow: 1, paint: \"#0000ff\"}]}";
    const std::string behind = "\n  - {shapes: [{box: 0.5, glow: 1, paint: \"#0000ff\"}]}";

    Node& bare = Build(world + beside);
    Node& bareCanvas = Build(panel);
    Shoot();
    const int shown = renderer.Stats().triangles;
    bare.DestroyNow();
    bareCanvas.DestroyNow();

    Build(world + besideAndBehind + behind);
    Build(panel);
    Shoot();
    EXPECT_EQ(renderer.Stats().triangles, shown);
    EXPECT_THAT(Over(216, 0), LooksLike("0f0"));
    EXPECT_THAT(Over(0, 0), LooksLike("fff"));
    EXPECT_THAT(Over(149, 99), LooksLike("fff"));
    EXPECT_THAT(Over(151, 0), LooksLike("f00"));
    EXPECT_THAT(Over(0, 101), LooksLike("f00"));
    EXPECT_THAT(Over(150, 0), LooksLike("ff8080"));
    EXPECT_THAT(Over(-151, -100), LooksLike("ff8080"));
}

TEST_F(CanvasPictureTest, ABadPictureFailsTheLoadWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"lost.svg", "cannot read assets/lost.svg"},
        {"{svg: flag.svg, bottom: f00}", "no parameter 'bottom'"},
        {"{model: lost}", "cannot read assets/lost.yaml"},
    };
    for (const auto& [picture, message] : cases) {
        const std::string error = BuildError("name: card\nSpriteRenderer: {picture: " + picture + "}");
        EXPECT_THAT(error, testing::AllOf(HasSubstr("node.yaml:2"), HasSubstr(message)));
    }
}

} // namespace
} // namespace engine
