/*
 * Builds small scenes from text, draws them and checks the colour of single pixels or the
 * renderer's counts of draw calls and triangles. Stage puts a camera and a cube template round the
 * children that a test gives, Shoot takes the picture, and Over finds the pixel where a point of
 * the world lies. Many tests then change one thing in the scene and shoot again, so that the two
 * pictures differ by that change alone. Pixels and counts are those of the latest Shoot, which
 * must therefore follow a change before anything is checked.
 */
#include <fstream>

#include "engine/data/Content.h"
#include "engine/data/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/TrailRenderer.h"
#include "support/PictureTest.h"

namespace engine {
namespace {

// The camera stands 10 before the origin, where a unit is 54 pixels. `cube` shows its paint as it is.
class WorldPictureTest : public PictureTest {
protected:
    // The braces of the template are doubled for fmt::format, while those in `children` stay
    // single because an argument is not parsed. The children must be indented by two spaces to
    // join the list that the camera opens.
    Node& Stage(std::string_view children) {
        return Build(fmt::format(R"(
templates:
  cube:
    params: {{paint: main}}
    shapes: [{{box: 1, bevel: 0, glow: 1, paint: $paint}}]
children:
  - {{name: camera, at: [0, 0, -10], Camera: {{fov: 53.13, layers: [0]}}}}
{})",
                                 children));
    }

    // The point is projected with the camera as it stands now, so a camera that has moved needs a
    // new Shoot first.
    Color Over(Vec3 point) const { return At(Camera::Main()->WorldToScreen(point)); }
};

TEST_F(WorldPictureTest, APaletteSwapDressesEveryUserOfTheMaterialEvenATornOffPart) {
    Node& scene = Stage(R"(
  - name: body
    Material: {palette: {main: f00, trim: 0f0}}
    children: [{name: arm, use: cube}, {use: cube, with: {paint: trim}, at: [2, 0]}]
  - {use: cube, at: [-2, 0], Material: {sameAs: body}})");
    Node& twin = scene.Find("body")->Clone();
    twin.SetLocalPosition({0, 3, 0});
    Shoot();
    EXPECT_THAT(Over({0, 0, 0}), LooksLike("f00"));

    // The arm no longer has the body above it, yet must turn blue with it below.
    scene.Find("body/arm")->SetParent(nullptr);
    const auto blue = Fields::Read<TexturePtr>(Data::Parse("{main: 00f}", "blue"));
    // The new palette names only main: the trim cube keeps its green, and the clone, which has a
    // palette of its own, its red.
    scene.Find("body")->Require<Material>().SetTexture("_MainTex", blue);
    Shoot();
    EXPECT_THAT(Over({0, 0, 0}), LooksLike("00f"));
    EXPECT_THAT(Over({-2, 0, 0}), LooksLike("00f"));
    EXPECT_THAT(Over({2, 0, 0}), LooksLike("0f0"));
    EXPECT_THAT(Over({0, 3, 0}), LooksLike("f00"));
}

// Its smaller copies are made with it, so far off it blends into its average instead of shimmering.
TEST_F(WorldPictureTest, ATiledPictureBlendsIntoItsAverageWhereItRepeatsFinerThanThePixels) {
    const TemporaryFolder assets;
    Content::SetRoot(assets.Path());
    // The upper half is magenta and the lower white. Their average has half the green, which gives
    // ff80ff for the finely tiled cube.
    std::ofstream(assets.Path() / "stripes.svg") << R"svg(<svg width="16" height="16">
        <rect width="16" height="16" fill="#ffffff"/><rect width="16" height="8" fill="#ff00ff"/></svg>)svg";
    Stage(R"(
  - {at: [-1, 0], Material: {texture: stripes.svg, mapping: xy, lit: false}, use: cube, with: {paint: "#ffffff"}}
  - {at: [1, 0], Material: {texture: stripes.svg, mapping: xy, tiling: 64, lit: false}, use: cube,
     with: {paint: "#ffffff"}})");
    // At the front faces, 9.5 from the camera, a unit is 54 × 10 / 9.5, about 57 pixels. The 64
    // repeats on the second cube are therefore each less than a pixel high.
    Shoot();
    EXPECT_THAT(Over({-1, 0.25f, -0.5f}), LooksLike("f0f"));
    EXPECT_THAT(Over({-1, -0.25f, -0.5f}), LooksLike("fff"));
    EXPECT_THAT(Over({1, 0, -0.5f}), LooksLike("ff80ff"));
}

TEST_F(WorldPictureTest, APaintThatThePaletteLacksIsReportedOnce) {
    expectsFaults = true;
    Stage("  - {use: cube, with: {paint: trim}, palette: {main: f00}}");
    Shoot();
    // The second picture meets the same missing paint and must add no message, as the list has to
    // hold exactly one.
    Shoot();
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("no paint 'trim'")));
}

TEST_F(WorldPictureTest, ABranchRendererSwitchesFlashesAndMeasuresItsLimbAlone) {
    Node& scene = Stage(R"(
  - palette: {main: "000080"}
    children:
      - {name: limb, MeshRenderer: {branch: true}, children: [{use: cube}, {use: cube, at: [0, 2]}]}
      - {use: cube, at: [2, 0]})");
    auto& limb = scene.FindDescendant("limb")->Require<MeshRenderer>();
    // The limb's cubes reach from -0.5 to 2.5 in height, so the middle is 1. The cube beside the
    // limb would pull the centre to the right if it were counted.
    EXPECT_EQ(limb.WorldBounds().Center(), Vec3(0, 1, 0));

    limb.SetColor("_EmissionColor", {2, 0, 0, 2});
    Shoot();
    EXPECT_GT(Over({0, 2, 0}).r, 0.5f);
    EXPECT_THAT(Over({2, 0, 0}), LooksLike("000080"));

    limb.SetEnabled(false);
    Shoot();
    EXPECT_THAT(Over({0, 2, 0}), LooksLike("000"));
    EXPECT_THAT(Over({2, 0, 0}), LooksLike("000080"));
}

// The map colours the glow alone, and a paint that it leaves out glows in its own colour.
TEST_F(WorldPictureTest, AnEmissionMapColoursTheGlowWhateverTheMainTextureIs) {
    Node& scene = Stage(R"(
  - name: body
    Material: {palette: {main: 00f, trim: 000}, emission: [0.25, 0.25, 0.25], emissionMap: {main: f00}}
    children: [{use: cube}, {use: cube, with: {paint: trim}, at: [2, 0]}]
  - {use: cube, at: [-2, 0], Material: {palette: {main: 00f}, emission: [0.25, 0.25, 0.25]}})");
    Shoot();
    // A quarter of the map's red is 0.25 × 255, about 40 in hex, added to the blue of the surface.
    EXPECT_THAT(Over({0, 0, 0}), LooksLike("4000ff"));
    EXPECT_THAT(Over({2, 0, 0}), LooksLike("000"));
    // Without a map the glow takes the paint's own blue, which is already full, so nothing is
    // added to see.
    EXPECT_THAT(Over({-2, 0, 0}), LooksLike("00f"));

    auto& material = scene.Find("body")->Require<Material>();
    const auto read = [](std::string_view text) {
        return Fields::Read<TexturePtr>(Data::Parse(text, "map"));
    };
    material.SetTexture("_EmissionMap", read("{main: 0f0, trim: fff}"));
    // With main black too, the pixels show the glow alone. The map now names trim, whose white
    // gives 404040 where it gave nothing before.
    material.SetTexture("_MainTex", read("{main: 000}"));
    Shoot();
    EXPECT_THAT(Over({0, 0, 0}), LooksLike("004000"));
    EXPECT_THAT(Over({2, 0, 0}), LooksLike("404040"));
}

TEST_F(WorldPictureTest, AnOutlineSurroundsTheJointSilhouetteOfAPartSunkInABody) {
    Node& scene = Stage(R"(
  - Material: {palette: {main: f00, trim: 00f}, ink: 0, shine: 0}
    children:
      - {use: cube, with: {paint: trim}, scale: [5, 5, 1], at: [0, 0, 0.1]}
      - {name: plate, Outline: {color: 0f0}, children: [{use: cube}, {use: cube, at: [1, 0]}]})");
    // The point is 0.05 left of the first cube's side, about three pixels, where the blue body
    // shows until the outline is wide enough.
    const Vec3 justOutside(-0.55f, 0, -0.5f);
    Shoot();
    EXPECT_THAT(Over(justOutside), LooksLike("00f"));

    scene.FindDescendant("plate")->Require<Outline>().SetWidth(10);
    Shoot();
    EXPECT_THAT(Over(justOutside), LooksLike("0f0"));
    // This lies on the second cube, just past the joint at 0.5. An outline round each cube by
    // itself would show green here.
    EXPECT_THAT(Over({0.55f, 0, -0.5f}), LooksLike("f00"));
}

TEST_F(WorldPictureTest, MirroredAndFlattenedMeshesStillShowTheirLitOutside) {
    // A scale of -1 turns the winding of the triangles round, which could show the inside. A depth
    // of 0 leaves no inverse of the matrix to take normals from, and a scale of 0 leaves nothing
    // to draw.
    Stage(R"(
  - each: [{x: -2, s: 1}, {x: 0, s: [-1, 1, 1]}, {x: 2, s: [1, 1, 0]}, {x: 4, s: 0}]
    at: [$x, 0]
    scale: $s
    shapes: [{box: 1, bevel: 0, shade: 0, paint: "#ffffff"}])");
    Shoot();
    const Color plain = Over({-2, 0, 0});
    EXPECT_GT(plain.r, 0.8f);
    EXPECT_EQ(Over({0, 0, 0}), plain);
    EXPECT_EQ(Over({2, 0, 0}), plain);
    EXPECT_THAT(Over({4, 0, 0}), LooksLike("000"));
}

TEST_F(WorldPictureTest, OverlappingShadowsDarkenTheGroundOnceEvenFromOutOfSight) {
    Node& scene = Stage(R"(
  - {shapes: [{ground: [40, 40], glow: 1, paint: "#ffffff"}]}
  - {each: 2, use: cube, name: cube$i, at: [-7.5, 13.5, -7.5], palette: {main: f00}})");
    // The camera looks down from a height of 10 while the cubes hang at 13.5, so they are out of
    // sight and only their shadow can reach the picture.
    scene.Find("camera")->SetLocalPosition({0, 10, 0});
    scene.Find("camera")->SetLocalAngles({80, 0, 0});
    Shoot();
    const Color twice = Over({0, 0, 0});
    // The ground is white, with red equal to blue, so less red than blue shows that a shadow lies
    // here.
    EXPECT_LT(twice.r, twice.b);

    scene.Find("cube1")->SetActive(false);
    Shoot();
    // Both cubes hang in the same place, so a shadow that was laid on twice would have been darker
    // than this one.
    EXPECT_EQ(Over({0, 0, 0}), twice);
}

TEST_F(WorldPictureTest, TranslucentThingsGoByOrderThenDepthAndBehindBodies) {
    // The camera looks along +z, so the smaller z is nearer. At -3 the nearer red wins although it
    // is listed first; at -1 the green wins from behind by its order. At 1 half of the green is
    // added to the red behind it, giving ff8000, and at 3 the cube hides the sprite that lies
    // behind it.
    Stage(R"(
  - {at: [-3, 0, 0], SpriteRenderer: {color: f00}}
  - {at: [-3, 0, 0.1], SpriteRenderer: {color: 0f0}}
  - {at: [-1, 0, 0.1], SpriteRenderer: {color: 0f0, order: 1}}
  - {at: [-1, 0, 0], SpriteRenderer: {color: f00}}
  - {at: [1, 0, 0], SpriteRenderer: {color: [0f0, 0.5], blend: additive}}
  - {at: [1, 0, 0.1], SpriteRenderer: {color: f00}}
  - {at: [3, 0, 1], SpriteRenderer: {color: 0f0, size: 2}}
  - {at: [3, 0, 0], use: cube, palette: {main: 00f}})");
    Shoot();
    EXPECT_THAT(Over({-3, 0, 0}), LooksLike("f00"));
    EXPECT_THAT(Over({-1, 0, 0}), LooksLike("0f0"));
    EXPECT_THAT(Over({1, 0, 0}), LooksLike("ff8000"));
    EXPECT_THAT(Over({3, 0, 0}), LooksLike("00f"));
}

TEST_F(WorldPictureTest, ALaterCameraDrawsItsLayerOverEverythingUnlessItKeepsDepth) {
    // The cubes of layers 1 and 2 both stand behind the red slab. The camera that keeps the depth
    // leaves its green cube hidden, while the last one draws its blue cube over the slab. All
    // cameras share one place, so a point falls on the same pixel in each.
    Stage(R"(
  - {at: [0, 0, -10], Camera: {fov: 53.13, order: 2, layers: [2]}}
  - {at: [0, 0, -10], Camera: {fov: 53.13, order: 1, layers: [1], keepDepth: true}}
  - {use: cube, scale: [6, 2, 1], palette: {main: f00}}
  - {use: cube, layer: 1, at: [-1, 0, 2], palette: {main: 0f0}}
  - {use: cube, layer: 2, at: [1, 0, 2], palette: {main: 00f}})");
    Shoot();
    EXPECT_THAT(Over({-1, 0, 2}), LooksLike("f00"));
    EXPECT_THAT(Over({1, 0, 2}), LooksLike("00f"));
}

TEST_F(WorldPictureTest, FogTakesTheHorizonsColourAndTheSkyLiesBehind) {
    // The red cube is 100 ahead of the camera and 30 up, about 17 degrees above the horizon, where
    // the sky is already blue. Green on the cube can thus come only from the fog, which at 0.05 ×
    // 100 = 5 leaves almost nothing of the red.
    Stage(R"(
  - {Climate: {automatic: true, fogDensity: 0.05, sky: {colors: {0: 0f0, 10: 00f}}}}
  - {use: cube, at: [0, 30, 90], scale: 5, palette: {main: f00}})");
    Shoot();
    EXPECT_THAT(Over({0, 30, 90}), LooksLike("0f0"));
    // Twenty to the side is well clear of the cube, which reaches 2.5 from its middle.
    EXPECT_THAT(Over({20, 30, 90}), LooksLike("00f"));

    Atmosphere::Current().fogDensity = 0;
    Shoot();
    EXPECT_THAT(Over({0, 30, 90}), LooksLike("f00"));
}

TEST_F(WorldPictureTest, FogIsNotTintedByAMeshsPicture) {
    Stage(R"(
  - use: cube
    with: {paint: "#fff"}
    Material: {look: scenery, texture: battle/locations/grounds/grass.svg})");
    // At this density the fog covers the cube wholly. Fog multiplied by the grass picture would
    // not come out as pure magenta.
    Atmosphere::Current() = {.sky = nullptr, .fogColor = {1, 0, 1, 1}, .fogDensity = 1};
    Shoot();
    EXPECT_THAT(Over({0, 0, 0}), LooksLike("f0f"));
}

TEST_F(WorldPictureTest, ATrailLingersForItsTimeAndIsWipedWhenSwitchedOff) {
    Node& node = *Stage("  - {name: tip, TrailRenderer: {time: 0.5, width: 1}}").Find("tip");
    const auto sweep = [&] {
        // Frames runs after each placing, so the trail gets a point at each step from -3 to 3. The
        // tip ends at 3, so what shows at the origin is the trail it left.
        for (int x = -3; x <= 3; ++x, Frames()) {
            node.SetLocalPosition(Vec3(x, 0, 0));
        }
        Shoot();
        EXPECT_THAT(Over({0, 0, 0}), LooksLike("fff"));
    };
    sweep();
    // A little longer than the trail's 0.5.
    Pass(0.6f);
    Shoot();
    EXPECT_THAT(Over({0, 0, 0}), LooksLike("000"));

    sweep();
    node.Require<TrailRenderer>().SetEnabled(false);
    // No time passes between off and on, so the trail can be gone only because the switching wiped
    // it, not because it ran out.
    node.Require<TrailRenderer>().SetEnabled(true);
    Shoot();
    EXPECT_THAT(Over({0, 0, 0}), LooksLike("000"));
}

TEST_F(WorldPictureTest, AHerdOfManyPartsTakesThreeDrawCalls) {
    Stage("  - {each: 200, use: cube, at: [=$i / 50, 1, =$i / 10], palette: {main: f00}}");
    Shoot();
    // The number of calls does not grow with the 200 cubes, which share one mesh.
    EXPECT_EQ(renderer.Stats().drawCalls, 3);
    // Of each cube's twelve, the surface and the ink line take one side each, and the shadow the lit one.
    EXPECT_NEAR(renderer.Stats().triangles, 200 * (12 + 6), 20);
}

// Of one mesh that runs far past both sides of the view, only the triangles within it are sent, and the
// box that straddles the edge still shows its part.
TEST_F(WorldPictureTest, TrianglesWhollyBeyondTheViewAreNotSent) {
    std::string shapes;
    // Boxes stand at every second unit, and those at -4 to 4 are in view. Each piece of text ends
    // in a comma, so the box at 5 that follows completes the list. Without ink and shadow the
    // count is of surfaces alone.
    for (int x = -20; x <= 20; x += 2) {
        shapes += fmt::format("{{box: 1, bevel: 0, glow: 1, paint: main, at: [{}, 0, 0]}}, ", x);
    }
    Stage(fmt::format(R"(
  - Material: {{palette: {{main: f00}}, ink: 0, shadow: false}}
    children: [{{shapes: [{}{{box: 1, bevel: 0, glow: 1, paint: main, at: [5, 0, 0]}}]}}])",
                      shapes));
    Shoot();
    // The front of the middle box, and the front and the inner side of the four beside it and of the one
    // at the edge.
    EXPECT_EQ(renderer.Stats().triangles, 2 + 5 * 4);
    EXPECT_THAT(Over({-4, 0, -0.5f}), LooksLike("f00"));
    // The box at 4 ends at 4.5, so this point belongs to the box at the edge.
    EXPECT_THAT(Over({4.6f, 0, -0.5f}), LooksLike("f00"));
    EXPECT_THAT(Over({0, 2, -0.5f}), testing::Not(LooksLike("f00")));
}

// Of a row of boxes far wider than the view, only the shadows that fall within it are sent.
TEST_F(WorldPictureTest, ShadowsWhollyBeyondTheViewAreNotSent) {
    constexpr int BOXES = 41;
    std::string shapes;
    // The division drops the half, so x runs from -20 to 20, which makes the 41 boxes.
    for (int x = -BOXES / 2; x <= BOXES / 2; ++x) {
        shapes += fmt::format("{{box: 0.5, bevel: 0, glow: 1, paint: main, at: [{}, 0, 0]}}, ", x);
    }
    // The index {0} puts the same row into both nodes. They differ only in the shadow, so
    // subtracting the counts leaves the shadow's triangles.
    Node& scene = Stage(fmt::format(R"(
  - {{name: bare, Material: {{palette: {{main: f00}}, ink: 0, shadow: false}}, children: [{{shapes: [{0}]}}]}}
  - name: shaded
    active: false
    Material: {{palette: {{main: f00}}, ink: 0, shadow: true}}
    children: [{{shapes: [{0}]}}])",
                                    shapes));
    Shoot();
    const int surfaces = renderer.Stats().triangles;
    scene.Find("bare")->SetActive(false);
    scene.Find("shaded")->SetActive(true);
    Shoot();
    const int shadows = renderer.Stats().triangles - surfaces;
    // A box's shadow is the six triangles that face the sun; about a quarter of the row lies in the view.
    EXPECT_GT(shadows, 0);
    // The whole row would send 41 × 6 = 246. The bound of 123 leaves room above the expected
    // quarter, about 61.
    EXPECT_LT(shadows, BOXES * 6 / 2);
}

// The ink line of a part just past the edge of the view reaches into it, and still shows there.
TEST_F(WorldPictureTest, ALineFromJustBeyondTheViewStillShows) {
    // The second box starts at 5.83 - 0.5 = 5.33, outside the view, and its ink line is wide
    // enough to cross the edge. The pixel read is 2.5 in from the right side, where only that line
    // can be green.
    Stage(R"(
  - Material: {palette: {main: f00}, ink: 10, inkColor: 0f0, shadow: false}
    children:
      - shapes:
          - {box: 1, bevel: 0, glow: 1, paint: main}
          - {box: 1, bevel: 0, glow: 1, paint: main, at: [5.83, 0, 0]})");
    Shoot();
    EXPECT_THAT(At({static_cast<float>(Screen::Width()) - 2.5f, static_cast<float>(Screen::Height()) / 2}),
                LooksLike("0f0"));
}

// A disc is a fan of triangles, and its halo two bands of two to a side: none is sent that has no area.
TEST_F(WorldPictureTest, ASkysDiscsAndDotsSendOnlyTrianglesThatShow) {
    Node& scene = Stage(R"(
  - {name: bare, Climate: {automatic: true, sky: {colors: {0: 102050}}}}
  - name: starry
    active: false
    Climate:
      automatic: true
      sky:
        colors: {0: 102050}
        ornaments:
          - {at: [0, 0], size: 8, color: f00}
          - {at: [12, 5], size: 0.3, color: fff}
          - {at: [-12, 5], size: 4, halo: 1, color: 0f0})");
    Shoot();
    const int dome = renderer.Stats().triangles;
    scene.Find("starry")->SetActive(true);
    Shoot();
    constexpr int DISC_SIDES = 48;
    constexpr int DOT_SIDES = 6;
    // A disc takes one triangle to a side, and a halo 2 × 2 = 4 more, so the ornament with the
    // halo needs five times its 48 sides. The total is 48 + 6 + 240 = 294.
    EXPECT_EQ(renderer.Stats().triangles - dome, DISC_SIDES + DOT_SIDES + DISC_SIDES * 5);
    EXPECT_THAT(At(Screen::Size() / 2.0f), LooksLike("f00"));
}

// The sky's still layers are drawn once into a picture after they have stayed the same for a frame, and
// again only when they change; what moves is drawn over that picture in every frame.
TEST_F(WorldPictureTest, TheStillSkyIsDrawnIntoAPictureOnlyWhenItChangesAndLooksTheSame) {
    // The red disc is still, while the twinkling dot in front of it moves. Its twinkle of 0.01 is
    // faint enough to stay within the tolerance of the comparison below.
    Node& scene = Stage(R"(
  - Climate:
      automatic: true
      sky:
        colors: {0: 2040a0, 90: 102050}
        ornaments:
          - {at: [0, 0], size: 20, color: f00}
          - {at: [0, 0], size: 4, color: 0f0, twinkle: 0.01})");
    const Vec2 centre = Screen::Size() / 2.0f;
    // The points lie on the dot, beside it on the disc, and far from both on the plain sky.
    const std::array points{centre, centre + Vec2(40, 0), Vec2(centre.x, Screen::Height() - 40)};
    const auto shoot = [&](int backdropsDrawn) {
        Shoot();
        EXPECT_EQ(renderer.Stats().backdropsDrawn, backdropsDrawn);
        std::vector<Color> colors;
        std::ranges::transform(points, std::back_inserter(colors), [&](Vec2 point) { return At(point); });
        return colors;
    };
    const auto expectSame = [](const std::vector<Color>& seen, const std::vector<Color>& before) {
        for (size_t i = 0; i < seen.size(); ++i) {
            const Color difference = seen[i] - before[i];
            // The tolerance of 0.03 is about 8 of 255 steps.
            EXPECT_LT(std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b)}),
                      0.03f)
                << "at point " << i;
        }
    };

    // The first frame has nothing to compare with, so the sky is drawn directly. The second finds
    // it unchanged and makes the picture, and the third uses that picture even though a second has
    // passed.
    const std::vector<Color> drawnAsItIs = shoot(0);
    EXPECT_THAT(drawnAsItIs[0], LooksLike("0f0"));
    EXPECT_THAT(drawnAsItIs[1], LooksLike("f00"));
    expectSame(shoot(1), drawnAsItIs);
    Pass(1);
    expectSame(shoot(0), drawnAsItIs);

    scene.Find("camera")->SetLocalAngles({0, 30, 0});
    // Turning the camera changes the sky, so the old picture no longer serves and the count goes
    // through 0, 1 and 0 again.
    const std::vector<Color> turned = shoot(0);
    // Makes sure that the turn moved the dot away, as otherwise an outdated picture would pass the
    // comparisons.
    EXPECT_THAT(turned[0], testing::Not(LooksLike("0f0")));
    expectSame(shoot(1), turned);
    expectSame(shoot(0), turned);
}

} // namespace
} // namespace engine
