#include <array>
#include <span>
#include <vector>

#include <gmock/gmock.h>

#include "engine/render/gl/ShownPart.h"

namespace engine {
namespace {

// A picture's uv corner, as a sprite gives them: top left, bottom left, bottom right, top right.
constexpr std::array<Vec2, 4> SPRITE_UV{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
const Rect WHOLE{Vec2(0), Vec2(1)};

// A parallelogram leaning in depth, so that w differs between its corners, spanning `across` for u and
// `down` for v from its top left.
struct Sheet {
    Vec4 origin{-0.5f, 0.6f, 0.2f, 2.0f};
    Vec4 across{1.2f, 0.1f, 0.1f, 0.5f};
    Vec4 down{0.2f, -1.0f, 0.0f, -0.25f};
    PackedColor color{200, 100, 50, 255};

    Vec4 At(Vec2 uv) const { return origin + across * uv.x + down * uv.y; }

    std::vector<FlatVertex> Quad(const std::array<Vec2, 4>& uvs = SPRITE_UV) const {
        std::vector<FlatVertex> quad;
        quad.reserve(uvs.size());
        for (const Vec2& uv : uvs) {
            quad.push_back({At(uv), Vec3(uv, 1), color});
        }
        return quad;
    }
};

Rect UvBounds(std::span<const FlatVertex> quad) {
    Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
    for (const FlatVertex& vertex : quad) {
        bounds = {glm::min(bounds.min, Vec2(vertex.uvAndSetting)),
                  glm::max(bounds.max, Vec2(vertex.uvAndSetting))};
    }
    return bounds;
}

// Each corner lies where its texture coordinate lay on the untrimmed quad, so the picture does not move.
void ExpectOnSheet(const Sheet& sheet, std::span<const FlatVertex> quad) {
    for (const FlatVertex& vertex : quad) {
        const Vec4 expected = sheet.At(Vec2(vertex.uvAndSetting));
        for (int axis = 0; axis < 4; ++axis) {
            EXPECT_NEAR(vertex.clipPosition[axis], expected[axis], 1e-5f);
        }
        EXPECT_EQ(vertex.uvAndSetting.z, 1);
        EXPECT_EQ(vertex.color, sheet.color);
    }
}

TEST(ShownPartTest, TrimsAQuadToWhatShowsWithoutMovingThePicture) {
    const Sheet sheet;
    const std::array<Vec2, 4> mirrored{Vec2(1, 0), Vec2(1, 1), Vec2(0, 1), Vec2(0, 0)};
    const Rect partOfWhole{{0.25f, 0.5f}, {0.75f, 1}};
    const Rect shownBeyond{Vec2(-1e30f), {0.5f, 1e30f}};
    const struct {
        std::array<Vec2, 4> uvs;
        Rect shown;
        Rect kept;
    } cases[] = {
        {SPRITE_UV, partOfWhole, partOfWhole},
        {mirrored, partOfWhole, partOfWhole},
        {SPRITE_UV, shownBeyond, {{0, 0}, {0.5f, 1}}},
        {SPRITE_UV, {Vec2(-1), Vec2(2)}, WHOLE},
    };
    for (const auto& [uvs, shown, kept] : cases) {
        std::vector<FlatVertex> quad = sheet.Quad(uvs);
        ASSERT_EQ(TrimToShown(quad, 0, shown), 4);
        EXPECT_EQ(UvBounds(quad), kept);
        ExpectOnSheet(sheet, quad);
    }
}

// An upright quad stays upright to the last bit, and the sides that do not move keep their corners, so the
// rasteriser covers the same pixels and may take its way for rectangles.
TEST(ShownPartTest, AnUprightQuadStaysExactlyUpright) {
    Sheet upright;
    // Where 0.46 × 0.63 + 0.46 × 0.37 is not 0.46 in floats.
    upright.origin = {0.46f, 0.61f, 0.3f, 1};
    upright.across = {0.83f, 0, 0, 0};
    upright.down = {0, -0.71f, 0, 0};
    std::vector<FlatVertex> quad = upright.Quad();
    const std::vector<FlatVertex> before = quad;
    ASSERT_EQ(TrimToShown(quad, 0, {{0, 0.37f}, {0.71f, 1}}), 4);
    // Top left, bottom left, bottom right, top right: only the top and the right move.
    EXPECT_EQ(quad[0].clipPosition.x, before[0].clipPosition.x);
    EXPECT_EQ(quad[1].clipPosition, before[1].clipPosition);
    EXPECT_EQ(quad[2].clipPosition.y, before[2].clipPosition.y);
    EXPECT_EQ(quad[2].clipPosition.x, quad[3].clipPosition.x);
    EXPECT_EQ(quad[0].clipPosition.y, quad[3].clipPosition.y);
    ExpectOnSheet(upright, quad);
}

TEST(ShownPartTest, LeavesOutWhatShowsNothingAndKeepsTheRestInOrder) {
    const Sheet sheet;
    std::vector<FlatVertex> vertices = sheet.Quad();
    Sheet right = sheet;
    right.origin.x += 2;
    const std::vector<FlatVertex> shifted =
        right.Quad({Vec2(0.5f, 0), Vec2(0.5f, 1), Vec2(1, 1), Vec2(1, 0)});
    vertices.insert(vertices.end(), shifted.begin(), shifted.end());
    const std::vector<FlatVertex> before = vertices;

    // Only the right half shows, which is all of the second quad.
    EXPECT_EQ(TrimToShown(vertices, 4, {{0.5f, 0}, {1, 1}}), 8);
    EXPECT_EQ(UvBounds(std::span(vertices).subspan(4)), (Rect{{0.5f, 0}, {1, 1}}));
    EXPECT_EQ(TrimToShown(vertices, 4, {{0, 0}, {0.4f, 1}}), 4);
    EXPECT_EQ(vertices[0].clipPosition, before[0].clipPosition);
    EXPECT_EQ(TrimToShown(vertices, 0, {Vec2(0), Vec2(0)}), 0);
}

// Trimming these would move what they show, or gain nothing.
TEST(ShownPartTest, LeavesWholeWhatItCannotTrimExactly) {
    const Rect shown{{0.25f, 0.25f}, {0.75f, 0.75f}};
    Sheet tiny;
    tiny.across /= 100.0f;
    tiny.down /= 100.0f;
    std::vector<std::vector<FlatVertex>> quads{tiny.Quad(), Sheet().Quad(), Sheet().Quad(), Sheet().Quad()};
    quads[1][2].clipPosition.x += 0.3f;          // a trapezoid
    quads[2][1].color = {0, 0, 0, 255};          // a gradient
    quads[3][2].uvAndSetting = Vec3(0.9f, 1, 1); // a picture sheared across it
    for (std::vector<FlatVertex>& quad : quads) {
        const std::vector<FlatVertex> before = quad;
        ASSERT_EQ(TrimToShown(quad, 0, shown), 4);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(quad[i].clipPosition, before[i].clipPosition);
            EXPECT_EQ(quad[i].uvAndSetting, before[i].uvAndSetting);
        }
    }
}

} // namespace
} // namespace engine
