#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"

namespace engine {
namespace {

// Each pixel's red holds a number of its own, so that the halves show which pixels they averaged.
Bitmap Numbered(Pixels size, const std::vector<int>& reds) {
    Bitmap bitmap(size);
    for (size_t i = 0; i < reds.size(); ++i) {
        bitmap.Bytes()[i * Bitmap::CHANNELS] = static_cast<std::uint8_t>(reds[i]);
        bitmap.Bytes()[i * Bitmap::CHANNELS + 3] = 255;
    }
    return bitmap;
}

std::vector<int> Reds(const Bitmap& bitmap) {
    std::vector<int> reds;
    for (int y = 0; y < bitmap.Size().y; ++y) {
        for (int x = 0; x < bitmap.Size().x; ++x) {
            reds.push_back(static_cast<int>(std::lround(bitmap.At({x, y}).r * 255)));
        }
    }
    return reds;
}

TEST(BitmapTest, AHalfAveragesThePixelsThatEachOfItsPixelsCovers) {
    struct Case {
        Pixels size;
        std::vector<int> reds;
        Pixels halfSize;
        std::vector<int> halfReds;
    };
    const std::vector<Case> cases{
        {{2, 2}, {0, 40, 80, 120}, {1, 1}, {60}},
        {{4, 2}, {0, 20, 100, 100, 40, 60, 200, 0}, {2, 1}, {30, 100}},
        // An odd side leaves no pixel out: the last of the half covers three.
        {{3, 1}, {30, 60, 90}, {1, 1}, {60}},
        {{5, 1}, {10, 20, 100, 110, 120}, {2, 1}, {15, 110}},
        // A side of one stays one.
        {{1, 4}, {0, 100, 200, 250}, {1, 2}, {50, 225}},
        {{1, 1}, {77}, {1, 1}, {77}},
    };
    for (const Case& c : cases) {
        const Bitmap half = Numbered(c.size, c.reds).Halved();
        EXPECT_EQ(half.Size(), c.halfSize) << c.size.x << "x" << c.size.y;
        EXPECT_EQ(Reds(half), c.halfReds) << c.size.x << "x" << c.size.y;
        EXPECT_EQ(half.At({0, 0}).a, 1) << c.size.x << "x" << c.size.y;
    }
}

} // namespace
} // namespace engine
