/*
 * Builds meshes from short YAML texts and checks what comes out: closed surfaces that face
 * outwards, baked colours, the ink hull, seeded roughness and list capacity. Mesh parses a text
 * and hands back the result, and Volume reduces it to one number that shows holes and inverted
 * faces alike. The tests on mistakes and on mirrored pairs of nodes use neither helper: they go
 * through CheckShapes and Build.
 */
#include "engine/base/FatalError.h"
#include "engine/data/Data.h"
#include "engine/model/Shapes.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ShapesTest : public EngineTest {
protected:
    // The brackets make a list of the text, so a caller can pass several shapes with commas
    // between them. The result is a copy, independent of the shared mesh that BuildMesh returns.
    static MeshData Mesh(const std::string& shapes) {
        return *BuildMesh(Data::Parse("[" + shapes + "]", "shapes.yaml"));
    }

    // Negative for a mesh that is inside out. Measured from far away, so that any hole spoils it.
    static double Volume(const MeshData& mesh) {
        double volume = 0;
        // Sums the signed volumes of the tetrahedra between the origin and each triangle. On a
        // closed mesh the shift of the corners cancels out; a missing triangle leaves a remainder
        // that grows with the shift, so even a small hole moves the sum well away from the
        // expected volume.
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t n) {
                return glm::dvec3(mesh.vertices[mesh.indices[i + n]].position) + glm::dvec3(70, 110, 130);
            };
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        return volume;
    }
};

TEST_F(ShapesTest, EveryFormIsClosedAndFacesOutwards) {
    // The volumes follow from plain geometry. A box tapered to 0 is a pyramid, 3 * 3 * 1 / 3 = 3.
    // An arc of 270 leaves three quarters of 2 * PI. The extruded U covers 3 * 3 less a notch of 1
    // * 2, so 7, times a depth of 2. The last case has a box of 1 and one grown to 2, 1 + 8 = 9,
    // three times around, which makes 27; its negative scale must not turn the faces inwards.
    const std::pair<const char*, double> cases[] = {
        {"{box: [1, 2, 3], bevel: 0}", 6},
        {"{box: 1, bevel: 0.1}", 0.945},
        {"{box: [3, 1, 3], taper: 0, bevel: 0}", 3},
        {"{loft: [[2, 1, 1], [1, 1, 1, 0.5], [0, 1, 1]], bevel: 0}", 2},
        {"{cylinder: [1, 2], sides: 64, bevel: 0}", 2 * PI},
        {"{cylinder: [1, 2], sides: 64, bevel: 0, arc: 270}", 1.5 * PI},
        {"{cone: [1, 3], sides: 64}", PI},
        {"{ball: [1, 2, 3], sides: 64}", 8 * PI},
        {"{dome: 1, sides: 64}", 2 * PI / 3},
        {"{limb: [1, 1, 1, 10], sides: 64}", 11.15 * PI},
        {"{lathe: [[1, 1], [2, 1], [2, 0], [1, 0], [1, 1]], sides: 64}", 3 * PI},
        {"{ring: [2, 1], sides: 64, steps: 64, arc: 180}", 2 * PI * PI},
        {"{tube: [[0, 0, 0, 1], [0, -2, 0, 1], [0, -5, 0, 1]], sides: 64}", 5 * PI},
        {"{extrude: [[0, 0], [0, 3], [1, 3], [1, 1], [2, 1], [2, 3], [3, 3], [3, 0]], depth: 2, bevel: 0}",
         14},
        {"{extrude: [[0, 2], [1, 0], [0, 0]], symmetric: true, depth: 1, bevel: 0}", 2},
        {"{rock: 1, detail: 12}", 4 * PI / 3},
        {"{box: 1, bevel: 0, at: [2, 0, 2], mirror: [x, z]}", 4},
        {"{group: [{box: 1, bevel: 0, scale: [-1, 1, 1]}], repeat: {count: 2, grow: 2}, around: 3}", 27},
    };
    for (const auto& [shape, volume] : cases) {
        const MeshData mesh = Mesh(shape);
        // The tolerance is relative because round forms are built from flat sides: a circle of 64
        // sides has about 0.16 percent less area than a true one.
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.01) << shape;
        for (const MeshVertex& vertex : mesh.vertices) {
            ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-3) << shape;
        }
    }
}

TEST_F(ShapesTest, BakesShadingExceptIntoGlow) {
    const MeshData mesh = Mesh("{box: 1, paint: main}, {box: 1, paint: glow}, {ground: 1, paint: '#f00'}");
    // Only named paints enter the list, in order of first use. The colour '#f00' goes straight
    // into its vertices, which carry NO_PAINT instead of an index.
    ASSERT_THAT(mesh.paints, ElementsAre("main", "glow"));
    for (const MeshVertex& vertex : mesh.vertices) {
        if (vertex.paint == MeshVertex::NO_PAINT) {
            EXPECT_EQ(vertex.color, Vec3(1, 0, 0));
            EXPECT_EQ(vertex.normal, UP_AXIS);
        } else if (vertex.paint == 1) {
            // Index 1 is glow in the list above. Its vertices stay plain white, with no shading
            // baked in.
            EXPECT_EQ(vertex.color, Vec3(1));
            EXPECT_EQ(vertex.glow, 1);
        } else if (vertex.position.y == -0.5f) {
            EXPECT_FLOAT_EQ(vertex.color.b, 0.82f);
        } else if (vertex.position.y == 0.5f) {
            // The box reaches from -0.5 to 0.5, so these are the vertices along its top. Those of
            // the flat top face have a normal straight up; the others belong to the bevel and are
            // brighter by a further factor of 1.16.
            EXPECT_FLOAT_EQ(vertex.color.r, vertex.normal.y > 0.99f ? 1.06f : 1.06f * 1.16f);
        }
    }
}

TEST_F(ShapesTest, TheInkHullSharesCornersAndLeavesOutDetails) {
    const MeshData mesh = Mesh("{ball: 3, ink: false}, {box: 2, bevel: 0}");
    // A cube has 8 corners and 12 triangles, hence 36 indices. More points would mean that faces
    // don't share corners, or that the ball with ink turned off got in.
    ASSERT_EQ(mesh.hullPoints.size(), 8);
    EXPECT_EQ(mesh.hullIndices.size(), 36);
    for (const HullPoint& point : mesh.hullPoints) {
        // The cube is centred on the origin, so a normal shared evenly by three faces points the
        // same way as the corner's own position.
        EXPECT_LT(glm::distance(point.normal, Normalized(point.position)), 1e-5);
    }
}

// Every mesh that a run builds is kept to its end, so what its lists over-allocated while growing would be
// held for good: about two fifths more than the meshes themselves.
TEST_F(ShapesTest, AKeptMeshHoldsNoSpareRoom) {
    const std::shared_ptr<const MeshData> mesh =
        BuildMesh(Data::Parse("[{ball: 3, sides: 40}, {box: 2, at: [0, 4, 0]}]", "shapes.yaml"));
    EXPECT_EQ(mesh->vertices.capacity(), mesh->vertices.size());
    EXPECT_EQ(mesh->indices.capacity(), mesh->indices.size());
    EXPECT_EQ(mesh->hullPoints.capacity(), mesh->hullPoints.size());
    EXPECT_EQ(mesh->hullIndices.capacity(), mesh->hullIndices.size());
}

TEST_F(ShapesTest, RoughnessFollowsItsSeedAndTearsNoHoles) {
    const auto rock = [](int seed, const std::string& paint) {
        return Mesh("{rock: 1, detail: 6, rough: 0.2, bands: {0: high}, paint: " + paint +
                    ", seed: " + std::to_string(seed) + "}");
    };
    // Exact equality is meant here: the paint must not influence the random numbers that shape the
    // rock.
    EXPECT_EQ(Volume(rock(1, "low")), Volume(rock(1, "other")));
    EXPECT_NE(Volume(rock(1, "low")), Volume(rock(2, "low")));
    // A smooth ball of radius 1 has a volume of 4.19. The roughness may move that a little, while
    // a tear would throw it far off.
    EXPECT_NEAR(Volume(rock(1, "low")), 4.2, 0.6);
    EXPECT_THAT(rock(1, "low").paints, testing::UnorderedElementsAre("low", "high"));
}

TEST_F(ShapesTest, ReportsMistakesWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{box: 1, sides: 4}", "unknown key 'sides'"},
        {"{box: 1, ball: 1}", "unknown key 'ball'"},
        {"{paint: main}", "needs a form"},
        {"{group: [{cylinder: [1, 1], sides: 2}]}", "at least 3"},
        {"{extrude: [[0, 0], [1, 1], [1, 0]]}", "'depth' is missing"},
    };
    for (const auto& [shape, problem] : cases) {
        const Data shapes = Data::Parse(std::string("- {box: 1}\n- ") + shape, "shapes.yaml");
        EXPECT_THAT([&] { CheckShapes(shapes); }, ThrowsMessage<FatalError>(testing::AllOf(
                                                      HasSubstr("shapes.yaml:2"), HasSubstr(problem))));
    }
}

TEST_F(ShapesTest, APairOfNodesIsMirroredThroughout) {
    // The star in a name stands for a pair: arm* becomes armL and armR, and hand* below them takes
    // the side of its arm. What stands under R is added to the right one alone.
    Node& body = Build(R"(
children:
  - name: arm*
    at: [1, 2, 3]
    turn: [10, 20, 30]
    children: [{name: hand*, at: [0.5, -1, 0.2]}]
    R: {children: [{name: gun}]}
)");
    const Vec3 right = body.Find("armR/handR")->Position();
    // Mirroring flips x only. Comparing the hands rather than the arms shows that the turn of the
    // arm is mirrored along with the positions.
    EXPECT_LT(glm::distance(body.Find("armL/handL")->Position(), right * Vec3(-1, 1, 1)), 1e-5);
    EXPECT_TRUE(body.Find("armR/gun"));
    EXPECT_FALSE(body.Find("armL/gun"));
}

} // namespace
} // namespace engine
