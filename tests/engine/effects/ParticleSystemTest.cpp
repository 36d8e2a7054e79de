/*
 * Checks particle effects by what they draw. Make builds a node with a particle system, the engine
 * is stepped, and Look draws the system into a list and turns the vertices back into one centre,
 * size and colour per particle. Other tests ask whether a system still plays, meaning it may emit,
 * or is alive, meaning it plays or has particles left. Expected positions are worked out by hand
 * for a given number of frames.
 */
#include "engine/data/Content.h"
#include "engine/data/ContentFile.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

// A particle's picture, as a camera that looks along +z gets it.
struct Seen {
    Vec3 center;
    // From the picture's left edge to its right, so its length is the width drawn.
    Vec3 across;
    // From the bottom edge to the top; v grows downwards in the picture, so the top is at 0.
    Vec3 up;
    Color color;
};

class ParticleSystemTest : public EngineTest {
protected:
    // Both texts are pasted into YAML flow maps. With no nodeKeys a trailing comma is left, which
    // YAML allows.
    ParticleSystem& Make(std::string_view fields, std::string_view nodeKeys = "") {
        return Build(fmt::format("{{ParticleSystem: {{picture: kit/effects/dot.svg, {}}}, {}}}", fields,
                                 nodeKeys))
            .Require<ParticleSystem>();
    }

    static std::vector<Seen> Look(ParticleSystem& system) {
        DrawList list;
        // An orthographic view, so the distance of 1000 does not shrink what is drawn.
        list.Reset(CameraView({0, 0, -1000}, Quat(), {.orthoHeight = 10}, 1), false);
        system.Draw(list);
        std::vector<Seen> seen;
        for (const DrawList::Item& item : list.Items()) {
            const std::span<const Vertex> corners =
                list.VerticesOf(std::get<DrawList::Triangles>(item.shape));
            // Corners are found by their exact texture coordinates, not by vertex order. This
            // needs a picture whose corners lie at 0 and 1, as an unmatched search would give the
            // end of the span.
            const auto at = [&](Vec2 uv) { return std::ranges::find(corners, uv, &Vertex::uv)->position; };
            seen.push_back({(at({0, 0}) + at({1, 1})) / 2.0f, at({1, 0}) - at({0, 0}),
                            at({0, 0}) - at({0, 1}), corners[0].color});
        }
        return seen;
    }
};

MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("is ({}, {}, {})", arg.x, arg.y, arg.z);
    // Wide enough to forgive one frame too many at speed 2, which is 0.033.
    return glm::distance(arg, expected) < 0.06f;
}

TEST_F(ParticleSystemTest, EmitsByItsScheduleAtAnyFrameRate) {
    const struct {
        const char* fields;
        size_t count;
        bool playing;
    } cases[] = {
        {"burst: 5", 5, false},
        {"burst: 5, delay: 1.1", 0, true},
        {"rate: 9.5", 10, true},
        {"rate: 0.1", 1, true},
        {"rate: 9, delay: 0.5", 5, true},
        {"rate: 9, duration: 0.5, burst: 2", 7, false},
        {"burst: 2, duration: 0.3, loop: true", 8, true},
        {"rate: 4.3, prewarm: true", 13, true},
    };
    // Both make one second. In steps of a quarter second several emissions fall into one step, and
    // none may be lost.
    for (const int frames : {60, 4}) {
        for (const auto& [fields, count, playing] : cases) {
            SCOPED_TRACE(fmt::format("{} in {} frames", fields, frames));
            ParticleSystem& system = Make(fmt::format("auto: true, life: 3, {}", fields));
            for (int i = 0; i < frames; ++i) {
                engine.Step(1.0f / static_cast<float>(frames));
            }
            EXPECT_EQ(Look(system).size(), count);
            EXPECT_EQ(system.IsPlaying(), playing);
        }
    }
}

TEST_F(ParticleSystemTest, MovesByItsForcesInTheNodesScaleAndFacing) {
    const struct {
        const char* fields;
        const char* node;
        Vec3 afterOneSecond;
    } cases[] = {
        {"speed: 2", "", {2, 0, 0}},
        {"speed: 2", "at: [0, 1, 0], scale: 3", {6, 1, 0}},
        {"speed: 2", "scale: [-1, 1, 1]", {-2, 0, 0}},
        {"speed: 2", "scale: 0", {0, 0, 0}},
        {"speed: 2, gravity: 2", "turn: 90", {0, 1, 0}},
        {"speed: 2, gravity: 2, follow: true", "turn: 90, scale: 2", {0, 2, 0}},
        {"speed: 8, drag: 8", "", {1, 0, 0}},
        {"speed: 2, orbit: 90", "", {0, 0, -2}},
        {"gravity: 20, bounce: 0, size: 0.01", "at: [0, 3, 0], scale: 2", {0, 0, 0}},
    };
    for (const auto& [fields, node, expected] : cases) {
        ParticleSystem& system =
            Make(fmt::format("auto: true, burst: 1, life: 2, aim: [1, 0, 0], {}", fields), node);
        Frames(61);
        EXPECT_THAT(Look(system).at(0).center, IsNear(expected)) << fields << "; " << node;
    }
}

TEST_F(ParticleSystemTest, LeavesAnEvenTrailUnlessItFollows) {
    for (const bool follow : {false, true}) {
        // At 60 frames a second this is four particles a frame.
        ParticleSystem& system = Make(fmt::format("rate: 240, follow: {}", follow), "at: [0, 50, 0]");
        system.Play();
        // Moved before the first frame, so that no particle may appear at height 50 or on the way
        // from there.
        system.Owner().SetPosition({});
        Frames();
        system.Owner().SetPosition({4, 0, 0});
        Frames();
        const std::vector<Seen> seen = Look(system);
        EXPECT_THAT(seen.at(1).center, IsNear(Vec3(follow ? 4 : 0, 0, 0)));
        // The four particles of this frame are spread along the 4 units the node moved, one unit
        // apart, so the third from the end is at 2. A following system carries them all to 4.
        EXPECT_THAT(seen.at(seen.size() - 3).center, IsNear(Vec3(follow ? 4 : 2, 0, 0)));
    }
}

TEST_F(ParticleSystemTest, TakesRunTimeValuesAndChangesWithAge) {
    ParticleSystem& system = Make(
        "burst: 1, aim: [1, 0, 0], colors: [00ff00], face: motion, stretch: 0.5, "
        "grow: {keys: [1, 3], linear: true}, fade: [1, 0], tint: [ffffff, 000000]");
    // The setters win over the fields: the particle starts red, not the green of `colors`.
    system.SetStartColor(Color{1, 0, 0, 1});
    system.SetStartSize(0.5f);
    system.SetStartSpeed(4);
    system.SetSimulationSpeed(2);
    system.Play();
    // One frame emits the particle and 15 age it: 0.25 s, doubled by the simulation speed to 0.5
    // s.
    Frames(16);

    // Speed 4 for 0.5 s gives 2. Halfway through its life the particle has grown by 2, to a width
    // of 0.5 * 2 = 1, and the stretch adds 0.5 * 4 to its length: 3. Tint and fade are at half as
    // well.
    const Seen seen = Look(system).at(0);
    EXPECT_THAT(seen.center, IsNear(Vec3(2, 0, 0)));
    EXPECT_THAT(seen.up, IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(seen.across, IsNear(Vec3(0, -1, 0)));
    EXPECT_THAT(Vec3(seen.color.r, seen.color.g, seen.color.a), IsNear(Vec3(0.5f, 0, 0.5f)));
}

TEST_F(ParticleSystemTest, PlaysStopsAndClearsWithItsChildren) {
    Node& effect = Build(R"(
        active: false
        ParticleSystem: {}
        children:
          - {ParticleSystem: {picture: kit/effects/dot.svg, rate: 10, life: 0.5}}
          - {ParticleSystem: {picture: kit/effects/dot.svg, rate: 10}, active: false}
    )");
    // This system has no fields and draws nothing itself: it plays and stops its children as a
    // group. Hence it is not alive when asked without them.
    ParticleSystem& group = effect.Require<ParticleSystem>();
    // Played while the node is inactive, and the request must hold until it is activated.
    group.Play();
    effect.SetActive(true);
    // This child was switched off itself when the group was played, so it was passed over, and
    // activating it later does not start it.
    effect.Child(1).SetActive(true);
    Pass(1);
    EXPECT_TRUE(group.IsPlaying());
    EXPECT_FALSE(group.IsAlive(WithChildren::NO));
    EXPECT_FALSE(effect.Child(1).Require<ParticleSystem>().IsAlive());

    // Stop ends the emission but lets particles live out their 0.5 s: some are left after 0.2 s,
    // none after 0.6 s.
    group.Stop();
    Pass(0.2f);
    EXPECT_TRUE(group.IsAlive() && !group.IsPlaying());
    Pass(0.4f);
    EXPECT_FALSE(group.IsAlive());

    group.Play();
    Pass(0.2f);
    // A clone does not take over the particles in flight.
    EXPECT_FALSE(effect.Clone().Require<ParticleSystem>().IsAlive());
    group.StopAndClear();
    EXPECT_FALSE(group.IsAlive());

    group.Play();
    Pass(0.2f);
    // Deactivating drops the particles, and activating again does not bring them back.
    effect.SetActive(false);
    effect.SetActive(true);
    EXPECT_FALSE(group.IsAlive());
}

TEST_F(ParticleSystemTest, FreezesWithGameTimeUnlessUnscaled) {
    ParticleSystem& frozen = Make("auto: true, burst: 1");
    ParticleSystem& running = Make("auto: true, burst: 1, unscaled: true");
    Time::SetScale(0);
    // 1.5 s of real time, longer than the particle lives; with time scale 0 none of it is game
    // time.
    Frames(90);
    EXPECT_TRUE(frozen.IsAlive());
    EXPECT_FALSE(running.IsAlive());
}

TEST_F(ParticleSystemTest, RefusesEffectsThatCouldNeverBeSeen) {
    EXPECT_THAT(BuildError("ParticleSystem: {burst: 3}"), HasSubstr("picture or shapes"));
    EXPECT_THAT(BuildError("ParticleSystem: {picture: kit/effects/dot.svg}"), HasSubstr("burst or rate"));
    EXPECT_THAT(BuildError("ParticleSystem: {burst: 3, loop: true}"), HasSubstr("a loop needs one"));
}

TEST_F(ParticleSystemTest, EveryKitEffectRunsOutAndLeavesTheGamesDiceAlone) {
    // A copy of the gameplay stream as it stands now. If an effect drew even one number from the
    // real stream, the last check would find the two out of step.
    RandomStream untouched = Random::Gameplay();
    const std::span<const Data::Entry> templates = Content::File("kit/effects/common").templates.Entries();
    // With no templates the loop would pass without checking a thing.
    ASSERT_FALSE(templates.empty());
    for (const Data::Entry& entry : templates) {
        ParticleSystem& effect =
            Scene::Instantiate("kit/effects/common#" + entry.key).Require<ParticleSystem>();
        effect.Play();
        // An effect must show something within 0.1 s, and be gone 3 s after it is stopped.
        Pass(0.1f);
        effect.Stop();
        EXPECT_TRUE(effect.IsAlive()) << entry.key;
        Pass(3);
        EXPECT_FALSE(effect.IsAlive()) << entry.key;
    }
    EXPECT_EQ(Random::Value(), untouched.Value());
}

} // namespace
} // namespace engine
