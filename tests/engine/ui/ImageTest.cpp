/*
 * Draws single images into a list and checks the resulting vertices: the area that fill, fit and
 * slicing cover, and the picture coordinates at a sliced corner. Drawn gives an empty result when
 * nothing was drawn, and copies the vertices because the list ends with the call.
 */
#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ImageTest : public EngineTest {
protected:
    std::vector<Vertex> Drawn(const std::string& node) {
        DrawList list;
        Build(node).Require<Image>().Draw(list);
        if (list.Items().empty()) {
            return {};
        }
        const auto vertices = list.VerticesOf(std::get<DrawList::Triangles>(list.Items().front().shape));
        return {vertices.begin(), vertices.end()};
    }
};

TEST_F(ImageTest, CoversWhatItsFillAndFitSay) {
    // The expected values are left, bottom, right and top around the centre. A quarter of 200 is
    // 50, so the first ends at -50; the last covers 0.05 * 200 = 10, less than its border of 20.
    const std::pair<std::string, Vec4> cases[] = {
        {"amount: 0.25", {-100, -50, -50, 50}},
        {"amount: 0.25, fill: down", {-100, 25, 100, 50}},
        {"amount: 0.25, fill: clockwise", {0, 0, 100, 50}},
        {"amount: 0.5, fill: anticlockwise", {-100, -50, 0, 50}},
        {"picture: kit/icons/coin.svg, fit: true", {-50, -50, 50, 50}},
        {"picture: kit/icons/coin.svg, slice: 20, amount: 0.05", {-100, -50, -90, 50}},
    };
    for (const auto& [fields, expected] : cases) {
        Bounds bounds;
        for (const Vertex& vertex : Drawn("{size: [200, 100], Image: {" + fields + "}}")) {
            bounds.Add(vertex.position);
        }
        EXPECT_LT(glm::distance(Vec4(Vec2(bounds.min), Vec2(bounds.max)), expected), 0.01f) << fields;
    }
    EXPECT_TRUE(Drawn("{size: [-4, 100], Image: {}}").empty());
}

TEST_F(ImageTest, SlicedCornersKeepTheirSizeAndShowThePictureUpright) {
    const auto vertices = Drawn("{size: 200, Image: {picture: kit/icons/coin.svg, slice: [8, 16, 0, 0]}}");
    // Two borders are zero, so two columns and two rows remain: 4 quads of 4 vertices. The inner
    // corner of the first lies 8 and 16 in from (-100, -100).
    ASSERT_EQ(vertices.size(), 4 * 4);
    EXPECT_EQ(vertices[0].uv, Vec2(0, 1));
    EXPECT_EQ(vertices[2].position, Vec3(-92, -84, 0));
    EXPECT_EQ(vertices[2].uv, Vec2(0.125f, 0.75f));
}

} // namespace
} // namespace engine
