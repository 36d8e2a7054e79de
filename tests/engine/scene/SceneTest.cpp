/*
 * Builds small scenes from YAML and checks the rules of nodes and components: order of calls,
 * lookup of references, refusal of bad content, cloning, loading, suspension and transforms. Most
 * tests on call order share a pattern: build, run frames, then compare the diary of the probes
 * with one exact string. Because taking the diary clears it, a bare TakeDiary call drops the calls
 * of the set-up.
 */
#include "Probe.h"
#include "engine/data/Content.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

using SceneTest = ProbeTest;
using testing::HasSubstr;

TEST_F(SceneTest, CallsComeInSceneOrderAndFollowTheHierarchy) {
    Node& root = Build(R"(
children:
  - {name: a, active: false, Probe: {}, children: [{name: b, Probe: {}}]}
  - {name: c, Probe: {}}
  - {name: d, Probe: {enabled: false}})");
    // `a` is inactive, so neither it nor its child is created yet. `d` is on an active node but
    // disabled itself: it is created, and gets no enable, start or update.
    EXPECT_EQ(Probe::TakeDiary(), "c:create c:enable d:create ");
    Frames();
    EXPECT_EQ(Probe::TakeDiary(), "c:start c:update ");

    root.Find("a")->SetActive(true);
    EXPECT_EQ(Probe::TakeDiary(), "a:create a:enable b:create b:enable ");
    Frames();
    // All starts come before the first update of the frame, and `a` and `b` go ahead of `c`
    // although they woke later: scene order counts, not the order of waking.
    EXPECT_EQ(Probe::TakeDiary(), "a:start b:start a:update b:update c:update ");

    root.Find("a")->SetActive(false);
    Frames();
    EXPECT_EQ(Probe::TakeDiary(), "a:disable b:disable c:update ");
    // Switching off the parent leaves the child's own flag alone, which is why the two queries
    // differ.
    EXPECT_TRUE(root.Find("a/b")->IsActiveSelf());
    EXPECT_FALSE(root.Find("a/b")->IsActive());
}

TEST_F(SceneTest, AComponentMayDestroyItsOwnBranchAndReplaceItsOwnCallback) {
    Node& root = Build("children: [{name: a, Probe: {}, children: [{name: b, Probe: {}}]}]");
    Frames();
    Probe::TakeDiary();
    const Ref<Probe> a = &ProbeOn(root, "a");
    const Ref<Probe> b = &ProbeOn(root, "b");
    // The callback clears the very Action that is running and then reads its own capture. That
    // holds only if the callable outlives its replacement; the 100 characters put the string on
    // the heap, where a read after release would show up.
    a->onUpdate = [&, farewell = std::string(100, 'x')] {
        a->onUpdate = nullptr;
        a->Owner().DestroyNow();
        // The references already test false here, yet `a->Note` below still works, because the
        // component is in the middle of its own update. Two frames later, access through `b`
        // throws.
        EXPECT_FALSE(a || b);
        a->Note(farewell.substr(0, 1));
    };
    Frames(2);
    EXPECT_EQ(Probe::TakeDiary(), "a:update a:disable b:disable a:destroy b:destroy a:x ");
    EXPECT_EQ(root.ChildCount(), 0);
    EXPECT_THROW(b->Note("late"), std::logic_error);
}

TEST_F(SceneTest, AReferenceMeansTheNearestNodeOfThatName) {
    Node& root = Build(R"(
templates:
  pair: {children: [{name: asker, Probe: {peer: twin, mood: veryAngry}}, {children: [{name: twin, Probe: {}}]}]}
children: [{use: pair, name: one}, {use: pair, name: two}, {name: far, Probe: {peer: two/twin}}])");
    for (Node* pair : {root.Find("one"), root.Find("two")}) {
        EXPECT_EQ(ProbeOn(*pair, "asker").peer, &ProbeOn(*pair, "twin"));
    }
    // `twin` sits one level deeper, under an unnamed node, so a step in a path may skip levels.
    EXPECT_EQ(ProbeOn(root, "far").peer, &ProbeOn(*root.Find("two"), "twin"));
    EXPECT_EQ(ProbeOn(root, "asker").mood, Probe::Mood::VERY_ANGRY);
}

TEST_F(SceneTest, BrokenContentIsRefusedWithItsLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"Probe: {cuont: 1}", "unknown key 'cuont'"},
        {"Prob: {}", "unknown key or component 'Prob'"},
        {"Probe: {count: 1.5}", "expected a whole number"},
        {"Probe: {mood: glad}", "'glad' is not one of CALM, VERY_ANGRY"},
        {"Probe: {peer: nobody}", "there is no Probe at 'nobody'"},
        {"Probe: {links: [{}]}", "'node' is missing"},
        {"children: [{name: x}, {name: x}, {Probe: {links: [{node: x}]}}]", "'x' is ambiguous"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT(BuildError(fmt::format("name: top\n{}", yaml)),
                    HasSubstr(fmt::format("node.yaml:2: {}", message)));
    }
    Frames();
    EXPECT_EQ(Scene::Root().ChildCount(), 0);
    // An empty diary shows that no probe was created, not even in the cases where the fault is
    // found only when references are resolved.
    EXPECT_EQ(Probe::TakeDiary(), "");
}

TEST_F(SceneTest, ACloneRemapsInnerReferencesAndKeepsOuterOnes) {
    Node& root = Build(R"(
children:
  - {name: outside}
  - name: card
    turn: [0, 200, 0]
    Probe: {count: 3, peer: inner, links: [{node: outside}, {node: inner}]}
    children: [{name: inner, active: false, Probe: {}}])");
    // Differs from the 3 in the content, so the clone must copy the present state and not build
    // from the YAML again.
    ProbeOn(root, "card").count = 4;

    Node& copy = root.Find("card")->Clone();
    const Probe& probe = copy.Require<Probe>();
    EXPECT_EQ(probe.count, 4);
    EXPECT_EQ(probe.peer, &ProbeOn(copy, "inner"));
    EXPECT_EQ(probe.links[0].node, root.Find("outside"));
    EXPECT_EQ(probe.links[1].node, copy.Find("inner"));
    EXPECT_EQ(copy.LocalAngles(), Vec3(0, 200, 0));
    EXPECT_FALSE(copy.Find("inner")->IsActiveSelf());
}

TEST_F(SceneTest, ALoadWaitsForItsActivationAndSparesWhatIsKept) {
    Node& old = Build("children: [{name: gone, Probe: {}}, {name: kept, Probe: {}}]");
    Scene::KeepAcrossLoads(*old.Find("kept"));
    Content::Define("test/next", "{name: next, Probe: {}}");
    const auto load = Scene::Load("test/next");
    // Set before the first frame, so the load can finish building but not activate; no call of
    // `next` may appear until it is allowed.
    load->AllowActivation(false);
    Frames(2);
    EXPECT_TRUE(load->IsBuilt());
    EXPECT_THAT(Probe::TakeDiary(), testing::Not(HasSubstr("next")));

    load->AllowActivation(true);
    Frames();
    // The old scene is gone before the new one is created, and the kept node updates ahead of the
    // new one.
    EXPECT_EQ(Probe::TakeDiary(),
              "gone:disable gone:destroy next:create next:enable next:start kept:update next:update ");
    EXPECT_EQ(Scene::CurrentName(), "test/next");
}

TEST_F(SceneTest, ASuspensionHoldsEverythingButTheOverlay) {
    Node& root = Build("children: [{name: game, Probe: {}}, {name: card, Probe: {}}]");
    Frames();
    const double now = Time::Now();
    Probe::TakeDiary();

    Scene::SuspendAllBut(*root.Find("card"));
    engine.SetPaused(true);
    engine.SetPaused(false);
    Frames();
    Scene::Resume();
    // Both probes hear of the pause, but only the card updates. The engine's own pause and resume
    // inside the suspension add no second pair of calls.
    EXPECT_EQ(Probe::TakeDiary(), "game:pause card:pause card:update game:resume card:resume ");
    EXPECT_EQ(Time::Now(), now);

    Scene::SuspendAllBut(*root.Find("card"));
    // With the exempted node gone nothing could call Resume from it, so its destruction ends the
    // suspension.
    root.Find("card")->Destroy();
    Frames();
    EXPECT_THAT(Probe::TakeDiary(), HasSubstr("game:resume"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndZeroScaleGivesNoNaN) {
    Node& root = Build(R"(
children:
  - {name: from, at: [1, 2, 3], turn: [0, 90, 0], scale: 2, children: [{name: it, at: [0, 0, 1], turn: [30, 0, 0]}]}
  - {name: to, at: [-4, 0, 0], turn: [0, 0, 45], scale: 0.5}
  - {name: flat, scale: [1, 1, 0]})");
    Node& it = *root.Find("from/it");
    const Vec3 tip = it.ToWorld({1, 1, 1});
    // The parent's scale makes (0, 0, 1) into (0, 0, 2), the turn of 90 about y swings that to (2,
    // 0, 0), and adding (1, 2, 3) gives (3, 2, 3).
    EXPECT_TRUE(IsNear(it.Position(), Vec3(3, 2, 3)));

    it.SetParent(root.Find("to"));
    EXPECT_LT(glm::distance(it.ToWorld({1, 1, 1}), tip), 1e-4);

    it.SetParent(root.Find("flat"));
    it.SetPosition({1, 2, 3});
    // A parent with no depth cannot place a child off its plane, so z stays 0 while x and y are
    // met.
    EXPECT_EQ(it.Position(), Vec3(1, 2, 0));
    EXPECT_FALSE(glm::any(glm::isnan(it.ToLocal({5, 5, 5}) + it.LocalScale())));

    it.SetLocalAngles({0, 200, -10});
    // Angles come back between 0 and 360: -10 turns into 350, and 200 is not folded to -160.
    EXPECT_EQ(it.LocalAngles(), Vec3(0, 200, 350));
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
    Node& panel = Build(R"(
size: [200, 100]
pivot: bottomLeft
children: [{name: bar, anchor: fillTop, pivot: top, size: [-20, 10], at: [0, -5]}])");
    const Node& bar = panel.Child(0);
    // The width is the panel's plus the delta, 200 - 20 = 180. The top pivot lies in the middle of
    // the upper edge, 5 below it: (100, 100 - 5).
    EXPECT_EQ(bar.Size(), Vec2(180, 10));
    EXPECT_EQ(bar.Position(), Vec3(100, 95, 0));

    panel.SetSizeDelta({400, 50});
    EXPECT_EQ(bar.Size(), Vec2(380, 10));
    EXPECT_EQ(bar.Position(), Vec3(200, 45, 0));
}

} // namespace
} // namespace engine
