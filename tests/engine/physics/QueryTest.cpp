/*
 * Asks the physics world what a ray, a swept box or a sphere meets, and compares the answers with
 * distances worked out by hand. The tests build small scenes from YAML, query them at once without
 * passing a frame, and mostly reduce the hits to node names through NameAhead and Names. Scenes
 * built in a loop are destroyed before the next one, since a query sees every collider still in
 * the world.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class QueryTest : public EngineTest {
protected:
    // Looks along the forward axis for up to 20 units. An empty name means that nothing was hit.
    static std::string NameAhead(Vec3 origin = {}) {
        const std::optional<RayHit> hit = Physics::Raycast(origin, FORWARD_AXIS, 20);
        return hit ? hit->collider->Owner().Name() : "";
    }

    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        names.reserve(colliders.size());
        for (const Collider* collider : colliders) {
            names.push_back(collider->Owner().Name());
        }
        return names;
    }
};

TEST_F(QueryTest, RayStopsAtTheSurfaceOfEachShape) {
    // The node stands at z = 8, and an empty distance means a miss. A ray that starts inside a
    // shape misses it, and so does one from z = -13.5, whose surface is 20.5 away. For the sphere
    // at x = 0.6 the surface lies sqrt(1 - 0.36) = 0.8 before the middle, so 7.2. Scale -3 on one
    // axis makes the whole sphere's radius 3, hence 5. In the last case the child spans y from 1
    // to 3, and only the pad of 0.5 lets the ray at 3.4 hit.
    const struct {
        const char* node;
        Vec3 origin;
        std::optional<float> distance;
    } cases[] = {
        {"collider: {box: 2}", {}, 7},
        {"collider: {box: 2}", {1.05f, 0, 0}, {}},
        {"collider: {box: 2}", {0, 0, 8}, {}},
        {"collider: {box: 2}", {0, 0, -13.5f}, {}},
        {"collider: {box: 2, turn: [0, 45, 0]}", {}, 8 - std::sqrt(2.0f)},
        {"collider: {sphere: 1}", {0.6f, 0, 0}, 7.2f},
        {"collider: {sphere: 1}", {0.8f, 0.8f, 0}, {}},
        {"collider: {sphere: 1}, scale: [1, 1, -3]", {}, 5},
        {"collider: {sphere: 1}, scale: [1, 1, 0]", {}, {}},
        {"collider: {capsule: [0.5, 4]}", {0, 1.5f, 0}, 7.5f},
        {"collider: {capsule: [0.5, 4]}", {0, 1.8f, 0}, 7.6f},
        {"collider: [{box: 1, at: [3, 0, 0]}, {box: 1, at: [0, 0, 2]}]", {}, 9.5f},
        {"collider: box, shapes: [{box: [1, 1, 4], at: [5, 0, 0]}]", {5, 0, 0}, 6},
        {"collider: capsule, shapes: [{box: [6, 1, 1]}]", {2.5f, 0.3f, 0}, 7.6f},
        {"collider: {fit: box, pad: 0.5}, children: [{at: [0, 2, 0], scale: 2, shapes: [{box: 1}]}]",
         {0, 3.4f, 0},
         6.5f},
    };
    for (const auto& [yaml, origin, distance] : cases) {
        SCOPED_TRACE(yaml);
        Node& node = Build(fmt::format("{{at: [0, 0, 8], {}}}", yaml));
        // The direction has length 3 on purpose: distances must come back in world units, not in
        // multiples of the direction.
        const std::optional<RayHit> hit = Physics::Raycast(origin, {0, 0, 3}, 20);
        ASSERT_EQ(hit.has_value(), distance.has_value());
        if (hit) {
            EXPECT_NEAR(hit->distance, *distance, 0.005f);
            EXPECT_NEAR(hit->point.z, origin.z + *distance, 0.005f);
        }
        node.DestroyNow();
    }
}

TEST_F(QueryTest, SlantedRaysFindATurnedBoxWhereverTheyCrossIt) {
    Node& box = Build("{at: [0.3, 3, 8], turn: [20, 35, 50], scale: [1, 2, 0.5], collider: {box: 1}}");
    const Vec3 eye{0, 3.5f, 0};
    for (int i = 0; i < 343; ++i) {
        // Walks through a grid of 7 * 7 * 7 points in the box's own space, from -0.48 to 0.48 on
        // each axis. They all lie inside the half size of 0.5, so each ray has to hit.
        const Vec3 inside = box.ToWorld(Vec3(i % 7 - 3, i / 7 % 7 - 3, i / 49 - 3) * 0.16f);
        const std::optional<RayHit> hit = Physics::Raycast(eye, inside - eye, 20);
        ASSERT_TRUE(hit) << i;
        const Vec3 local = glm::abs(box.ToLocal(hit->point));
        // On the surface of the box the largest local coordinate is 0.5, whichever face was
        // struck.
        EXPECT_NEAR(std::max({local.x, local.y, local.z}), 0.5f, 0.02f) << i;
    }
}

TEST_F(QueryTest, SeesPosesAndSwitchesWithoutWaitingForAFrame) {
    Node& body = Build(R"(
        children:
          - {name: chest, at: [0, 0, 8], collider: {box: 2}}
          - {name: shoulder, at: [0, 0, 5], children: [{name: fist, at: [2, 0, 0], collider: {sphere: 0.5}}]}
    )");
    EXPECT_EQ(NameAhead(), "chest");

    // The quarter turn swings the fist from x = 2 to z = 5 - 2 = 3, in front of the chest.
    body.Find("shoulder")->SetLocalAngles({0, 90, 0});
    EXPECT_EQ(NameAhead(), "fist");

    Collider& fist = body.Find("shoulder/fist")->Require<Collider>();
    fist.SetEnabled(false);
    EXPECT_EQ(NameAhead(), "chest");
    // A disabled collider is left out of queries, but its bounds still follow the node.
    EXPECT_LT(glm::distance(fist.WorldBounds().Center(), Vec3(0, 0, 3)), 1e-4f);

    body.Find("chest")->Clone().SetName("copy");
    // Destroy takes effect for queries straight away; the chest would otherwise still share the
    // copy's place.
    body.Find("chest")->Destroy();
    EXPECT_EQ(NameAhead(), "copy");
}

// A body drawn at half its size keeps the hit shapes of its full size, each about its own middle.
TEST_F(QueryTest, GrownShapesKeepTheirMiddleOnTheNode) {
    for (const char* shapes : {"{box: 1, at: [0, 2, 0]}", "{fit: box, pad: 0.1}"}) {
        SCOPED_TRACE(shapes);
        Node& body = Build(
            fmt::format("{{at: [0, 0, 8], scale: 0.5, children: [{{name: fist, at: [0, 2, 0], collider: {}, "
                        "shapes: [{{box: 1, at: [0, 2, 0]}}]}}]}}",
                        shapes));
        Collider& fist = body.Find("fist")->Require<Collider>();
        const Bounds drawn = fist.WorldBounds();
        fist.Grow(2);
        const Bounds grown = fist.WorldBounds();
        // The shape's middle is at world height 0.5 * (2 + 2) = 2. Growing about the node's origin
        // at height 1 instead would push it up to 3.
        EXPECT_LT(glm::distance(grown.Center(), drawn.Center()), 1e-4f);
        EXPECT_LT(glm::distance(grown.Size(), drawn.Size() * 2.0f), 1e-4f);
        EXPECT_EQ(NameAhead({0, 2, 0}), "fist");
        body.DestroyNow();
    }
}

TEST_F(QueryTest, BoxCastCutsLikeABladeAndIncludesWhatItStartsIn) {
    Build(R"(
        children:
          - {name: beyond, at: [0, 0, 32], collider: {box: 1}}
          - {name: far, at: [0, 0, 25], collider: {box: 1}}
          - {name: head, at: [0, 2, 8], collider: {sphere: 0.5}}
          - {name: arm, at: [-2, 2, 8], collider: {box: 1}}
          - {name: otherArm, at: [2, 2, 8], collider: {box: 1}}
    )");
    const auto cut = [](float roll) {
        // A thin plate, turned about the direction in which it moves. Upright it meets the head;
        // rolled by 45 degrees it leans towards negative x and meets the arm at (-2, 2), but not
        // the one opposite.
        return Names(Physics::BoxCastAll({}, {0.1f, 10, 10}, FORWARD_AXIS, FromEuler({0, 0, roll}), 20));
    };
    // The near side of far is at 24.5, past the 20 that the box travels, so the box's own depth
    // counts too. The result is sorted by distance, not by the order in the scene.
    EXPECT_THAT(cut(0), ElementsAre("head", "far"));
    EXPECT_THAT(cut(45), ElementsAre("arm", "far"));
}

TEST_F(QueryTest, SphereFindsWhatItTouchesNearestFirst) {
    Build(R"(
        children:
          - {name: grazed, at: [2.45, 0, 0], collider: {box: 1}}
          - {name: corner, at: [2, 2, 0], collider: {box: 1}}
          - {name: twoShapes, at: [0, 1, 0], collider: [{sphere: 0.2}, {box: 0.2}]}
          - {name: around, collider: {box: 10}}
    )");
    // The nearest face of grazed is at 1.95, within the radius of 2, while the closest edge of
    // corner is sqrt(1.5 * 1.5 * 2) = 2.12 away. A collider that surrounds the centre comes first,
    // and one with two shapes is listed once.
    EXPECT_THAT(Names(Physics::OverlapSphere({}, 2)), ElementsAre("around", "twoShapes", "grazed"));
}

TEST_F(QueryTest, RefusesCollidersWithoutASize) {
    EXPECT_THAT(BuildError("collider: {at: 1}"), HasSubstr("needs one of"));
    EXPECT_THAT(BuildError("{name: ghost, collider: box}"), HasSubstr("no shapes to fit"));
}

} // namespace
} // namespace engine
