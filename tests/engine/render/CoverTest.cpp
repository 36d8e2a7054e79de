#include <gmock/gmock.h>

#include "engine/render/Cover.h"
#include "engine/render/Opacity.h"

namespace engine {
namespace {

const Rect WHOLE_VIEW{Vec2(-1), Vec2(1)};

// Opaque white, with a clear border of a pixel on the left and top, and a nearly opaque pixel at (5, 5).
Bitmap Plate() {
    Bitmap bitmap({8, 8}, Color{1, 1, 1, 1});
    for (int i = 0; i < 8; ++i) {
        for (const Pixels& pixel : {Pixels(0, i), Pixels(i, 0)}) {
            bitmap.Bytes()[(pixel.y * 8 + pixel.x) * Bitmap::CHANNELS + 3] = 0;
        }
    }
    bitmap.Bytes()[(5 * 8 + 5) * Bitmap::CHANNELS + 3] = 254;
    return bitmap;
}

TEST(OpacityTest, AnswersForEveryTexelThatASamplerMayRead) {
    const Opacity opacity(Plate());
    // An eighth of the picture is a texel.
    const struct {
        Rect uv;
        bool opaque;
    } cases[] = {
        {{{0.25f, 0.25f}, {0.5f, 0.5f}}, true},
        {{{0.25f, 0.25f}, {0.6f, 0.6f}}, false}, // reaches the nearly opaque texel
        {{{0.19f, 0.25f}, {0.5f, 0.5f}}, true},  // the clear border has no weight yet
        {{{0.17f, 0.25f}, {0.5f, 0.5f}}, false}, // and now has
        {{{0.25f, 0.17f}, {0.5f, 0.5f}}, false},
        {{{0.85f, 0.85f}, {1.0f, 1.0f}}, true}, // the edge is repeated, which is opaque
        {{{0.0f, 0.0f}, {1.0f, 1.0f}}, false},
    };
    for (const auto& [uv, opaque] : cases) {
        EXPECT_EQ(opacity.IsOpaque(uv), opaque) << uv.min.x << ", " << uv.min.y << " to " << uv.max.x;
    }
    EXPECT_FALSE(Opacity().IsOpaque({{0.25f, 0.25f}, {0.5f, 0.5f}}));
}

// Clear but for a block from (4, 3) to (6, 5) and, when asked, a glow at the top right that adds colour
// without alpha, as an additive picture does.
Bitmap Spot(bool glow) {
    constexpr int SIDE = 10;
    Bitmap bitmap({SIDE, SIDE});
    const auto pixel = [&](int x, int y) { return bitmap.Bytes() + (y * SIDE + x) * Bitmap::CHANNELS; };
    for (int y = 3; y <= 5; ++y) {
        for (int x = 4; x <= 6; ++x) {
            std::fill_n(pixel(x, y), Bitmap::CHANNELS, 255);
        }
    }
    if (glow) {
        *pixel(9, 0) = 10;
    }
    return bitmap;
}

TEST(OpacityTest, ShowsWhereASamplerMayReadAnyTexelThatIsNotClear) {
    constexpr float BEYOND = std::numeric_limits<float>::infinity();
    // A texel's width of room on every side, and the edge repeated on where a picture shows at it.
    EXPECT_EQ(Opacity(Spot(false)).Shown(), (Rect{{0.3f, 0.2f}, {0.8f, 0.7f}}));
    EXPECT_EQ(Opacity(Spot(true)).Shown(), (Rect{{0.3f, -BEYOND}, {BEYOND, 0.7f}}));
    EXPECT_TRUE(Opacity(Bitmap({4, 4})).Shown().IsEmpty());
    EXPECT_TRUE(Opacity().Shown().IsEmpty());
}

TEST(CoverTest, AQuadFillsItselfWhenUprightAndTheViewWhenItHoldsIt) {
    const float turn = 0.7f;
    const struct {
        std::array<Vec2, 4> quad;
        std::optional<Rect> filled;
    } cases[] = {
        {{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}}, Rect{Vec2(-0.5f), Vec2(0.5f)}},
        {{{{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}}, Rect{Vec2(-0.5f), Vec2(0.5f)}},
        {{{{-3, 0}, {0, -3}, {3, 0}, {0, 3}}}, WHOLE_VIEW},
        {{{{-turn, 0}, {0, -turn}, {turn, 0}, {0, turn}}}, std::nullopt},
        // Its triangles share the diagonal from the first corner to the third, which here is a side.
        {{{{-0.5f, -0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}}}, std::nullopt},
        {{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}}, std::nullopt},
    };
    for (const auto& [quad, filled] : cases) {
        const std::optional<Rect> found = Cover::FilledBy(quad);
        ASSERT_EQ(found.has_value(), filled.has_value()) << quad[1].x << ", " << quad[1].y;
        if (filled) {
            EXPECT_LT(glm::distance(found->min, filled->min) + glm::distance(found->max, filled->max), 1e-3f);
        }
    }
}

TEST(CoverTest, HidesOnlyWhatComesBeforeAndJoinsTheSlicesOfOnePicture) {
    Cover cover;
    cover.Add({{-0.5f, -0.5f}, {0, 0.5f}}, 4);
    cover.Add({{0, -0.5f}, {0.5f, 0.5f}}, 4);
    cover.Add({{-0.5f, 0.5f}, {0.5f, 0.9f}}, 6);
    const Rect across{{-0.4f, -0.4f}, {0.4f, 0.4f}};
    EXPECT_TRUE(cover.Hides(across, 3));
    EXPECT_FALSE(cover.Hides(across, 4));
    EXPECT_FALSE(cover.Hides({{-0.4f, 0}, {0.4f, 0.8f}}, 3)) << "parts of different places stay apart";
    EXPECT_FALSE(cover.HidesAll());

    Cover below = cover.Below();
    EXPECT_TRUE(below.Hides(across, Cover::LATER_VIEW - 1));
    EXPECT_TRUE(below.Hides({{-0.4f, 0}, {0.4f, 0.8f}}, 0)) << "a later view's parts are all one";
    below.Add(WHOLE_VIEW);
    EXPECT_TRUE(below.HidesAll());
    EXPECT_EQ(below.Parts().size(), 1);
}

TEST(CoverTest, KeepsTheLargestOfMany) {
    Cover cover;
    cover.Add({{-1, -1}, {1, 0}}, 0);
    for (size_t i = 0; i < Cover::MOST_RECTS * 2; ++i) {
        const float x = -1 + 0.1f * static_cast<float>(i);
        cover.Add({{x, 0.5f}, {x + 0.05f, 0.6f}}, 0);
    }
    EXPECT_EQ(cover.Parts().size(), Cover::MOST_RECTS);
    EXPECT_TRUE(cover.Hides({{-0.9f, -0.9f}, {0.9f, -0.1f}}, -1));
}

} // namespace
} // namespace engine
