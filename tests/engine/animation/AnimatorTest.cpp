/*
 * Checks the animator's states, layers and events, the clip player and the pose blend, by building
 * small node trees from text and letting frames pass. AnimatorTest puts a boxer under a stage
 * whose Ear collects the events that the animator sends. Its tests set parameters, let time go by,
 * and compare bones and state names with values that follow from the clips. ClipTest builds its
 * own trees.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/PoseBlend.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Ear : public Component {
public:
    std::vector<std::string> heard;

private:
    bool OnMessage(std::string_view name, std::string_view argument) override {
        heard.push_back(std::string(name) + std::string(argument));
        return true;
    }
};

// A name with a star makes a pair, here armL at x = -1 and armR at x = 1, and a mirrored clip
// swaps the two sides. The states that start on punch are told apart by right and mode.
constexpr const char* BOXER = R"(
children: [{name: arm*, at: [1, 0, 0]}, {name: head}, {name: tail}]
animator:
  parameters: [idle, punch, down, rise, run, right bool, mode int]
  fade: 0.1
  clips:
    poses:
      out: {armR: {move: [1, 0, 0], turn: [0, 40, 0]}}
    clips:
      idle: {loop: true, length: 1, events: {0: Breath}}
      right: {keys: {0: rest, 1: {pose: out, ease: linear}}, events: {0.9: Hit R, 1: End}}
      left: {mirror: right}
      spin: {keys: {0: rest, 1: {head: [0, 720, 0], ease: linear}}}
      run: {loop: true, length: 0.1, travel: [0, 0, 2], events: {0.025 0.075 x2: Step}}
      nod: {keys: {0: {head: [40, 0, 0]}}}
  states:
    idle: {on: idle, enter: Rest}
    spin: {on: punch mode>1, next: idle}
    right: {on: punch right, next: idle}
    left: {on: punch right=false, next: idle}
    down: {on: down, clip: right, final: true}
    rise: {on: {if: rise, from: down}, clip: idle}
    run: {on: {if: run, from: idle}, fade: 0}
  layers:
    - {weight: 0, states: {nod: {}}}
)";

class AnimatorTest : public EngineTest {
protected:
    // The values are indices into the parameters list of BOXER, so the two must keep the same
    // order.
    enum Parameter { IDLE, PUNCH, DOWN, RISE, RUN, RIGHT, MODE };

    AnimatorTest() {
        Frames();
        ear.heard.clear();
    }

    void Fire(Parameter trigger, float seconds = FRAME) {
        animator.SetTrigger(trigger);
        Pass(seconds);
    }

    Node& Bone(const char* name) { return *body.Find(name); }

    Node& stage = Build("name: stage");
    Ear& ear = stage.Add<Ear>();
    Node& body = Build(BOXER, &stage);
    Animator& animator = body.Require<Animator>();
};

TEST_F(AnimatorTest, PlaysTheStateThatTheParametersChooseAndReturns) {
    Fire(PUNCH);
    EXPECT_EQ(animator.TransitionName(), "AnyState -> left");
    Frames(29);
    EXPECT_EQ(animator.TransitionName(), "");
    // Half a second into a linear second, the arm has gone half of its way: -1 - 0.5 = -1.5, and a
    // turn of -20, read as 340.
    EXPECT_NEAR(Bone("armL").LocalPosition().x, -1.5, 1e-4);
    EXPECT_NEAR(Bone("armL").LocalAngles().y, 340, 1e-2);
    EXPECT_EQ(Bone("armR").LocalPosition().x, 1);

    Pass(0.7f);
    EXPECT_EQ(animator.StateName(), "idle");
    EXPECT_EQ(Bone("armL").LocalPosition().x, -1);
    EXPECT_THAT(ear.heard, ElementsAre("HitR", "End", "Rest", "Breath"));

    animator.SetBool(RIGHT, true);
    Fire(PUNCH);
    EXPECT_EQ(animator.StateName(), "right");
}

TEST_F(AnimatorTest, RewritesNamedBonesAndNoOthers) {
    // The head is named by clips, so its scale is put back to 1; the tail is in none. An arm that
    // left the body keeps its scale, and a destroyed one must not trouble the frame.
    Bone("head").SetLocalScale(3);
    Bone("tail").SetLocalScale(3);
    Bone("armR").SetParent(&stage);
    Bone("armL").Destroy();
    stage.Find("armR")->SetLocalScale(3);
    Frames();
    EXPECT_EQ(Bone("head").LocalScale(), Vec3(1));
    EXPECT_EQ(Bone("tail").LocalScale(), Vec3(3));
    EXPECT_EQ(stage.Find("armR")->LocalScale(), Vec3(3));
}

TEST_F(AnimatorTest, ALongFrameLosesNoEventAndNoDistance) {
    body.SetLocalAngles({0, 90, 0});
    animator.SetTrigger(RUN);
    engine.Step(0.3f);
    // One step runs through the loop of 0.1 s three times, with two events in each, and covers 0.3
    // * 2 = 0.6. Turned by 90 degrees, forward is +x.
    EXPECT_THAT(ear.heard, testing::SizeIs(6));
    EXPECT_NEAR(body.Position().x, 0.6, 1e-4);
}

TEST_F(AnimatorTest, AnInterruptedBlowFadesWithoutAJumpAndNeverLands) {
    Fire(PUNCH, 0.85f);
    float before = Bone("armL").LocalPosition().x;
    for (int frame = 0; frame < 12; ++frame) {
        Fire(IDLE);
        const float now = Bone("armL").LocalPosition().x;
        // At 0.85 s the arm is 0.85 out, and a cut to idle would move it that far in one frame.
        // The twelve frames reach past 0.9 s, when the blow would have landed.
        EXPECT_NEAR(now, before, 0.4);
        before = now;
    }
    EXPECT_THAT(ear.heard, testing::Not(testing::Contains("HitR")));
}

TEST_F(AnimatorTest, AFinishedSpinDoesNotUnwind) {
    animator.SetInteger(MODE, 2);
    Fire(PUNCH, 0.25f);
    EXPECT_NEAR(Bone("head").LocalAngles().y, 180, 0.1);
    Pass(0.78f);
    EXPECT_EQ(animator.TransitionName(), "spin -> idle");
    // The spin ended at 720 degrees, the same pose as 0; fading the plain numbers would turn the
    // head back through two rounds.
    EXPECT_NEAR(SignedAngle(Bone("head").LocalAngles().y), 0, 0.1);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTurnExceptInAFinalState) {
    Fire(PUNCH);
    Fire(RUN, 1.1f);
    EXPECT_EQ(animator.StateName(), "run");

    Fire(DOWN);
    Fire(IDLE);
    EXPECT_EQ(animator.StateName(), "down");
    // Had the idle trigger been kept in down, it would now carry the boxer on from rise to idle.
    Fire(RISE, 0.5f);
    EXPECT_EQ(animator.StateName(), "rise");
}

TEST_F(AnimatorTest, HidingStartsItAfresh) {
    animator.SetBool(RIGHT, true);
    Fire(DOWN);
    animator.SetEnabled(false);
    stage.SetActive(false);
    animator.SetTrigger(RUN);
    stage.SetActive(true);
    animator.SetEnabled(true);
    Frames();
    // The RUN set while hidden and the RIGHT set before are both gone, or the boxer would run here
    // and punch with the right below.
    EXPECT_EQ(animator.StateName(), "idle");
    Fire(PUNCH);
    EXPECT_EQ(animator.StateName(), "left");
}

TEST_F(AnimatorTest, ALayerCoversOnlyItsOwnBonesByItsWeight) {
    animator.SetLayerWeight(1, 0.25f);
    Fire(PUNCH, 0.5f);
    EXPECT_NEAR(Bone("head").LocalAngles().x, 10, 1e-3);
    EXPECT_NEAR(Bone("armL").LocalPosition().x, -1.5, 1e-3);
}

TEST_F(AnimatorTest, ACloneMadeInMidMovementKeepsTheTrueRestPose) {
    Fire(PUNCH, 0.5f);
    Node& copy = body.Clone();
    Frames();
    // The copy starts in idle and must show the rest place, not the -1.5 where the arm was when it
    // was cloned.
    EXPECT_EQ(copy.Find("armL")->LocalPosition().x, -1);
    EXPECT_LT(Bone("armL").LocalPosition().x, -1.5);
}

using ClipTest = EngineTest;

TEST_F(ClipTest, AReachingFootStaysPlantedWhileTheHipsMove) {
    Node& body = Build(R"(
turn: [0, 180, 0]
scale: 2
children:
  - name: hips
    at: [0, 2, 0]
    children: [{name: thigh, children: [{name: shin, at: [0, -1, 0], children: [{name: foot, at: [0, -1, 0]}]}]}]
ClipPlayer:
  autoplay: squat
  clips:
    reach: {foot: [0, 0, 1]}
    clips:
      squat: {keys: {0: rest, 1: {hips: {move: [0.3, -0.8, 0], turn: [10, 20, 0]}}}}
)");
    for (int step = 0; step < 5; ++step) {
        Pass(0.2f);
        EXPECT_LT(glm::length(body.FindDescendant("foot")->Position()), 1e-3);
        EXPECT_GT(body.FindDescendant("foot")->Up().y, 0.9999);
    }
    // With the hips at (0.3, 1.2), about 1.24 from the foot, two bones of length 1 push the knee
    // out by about 0.79 in the direction given by reach.
    EXPECT_GT(body.ToLocal(body.FindDescendant("shin")->Position()).z, 0.5);

    body.SetLocalScale(0);
    body.Require<ClipPlayer>().Play();
    Frames();
    EXPECT_EQ(body.FindDescendant("foot")->Position(), Vec3(0));
}

TEST_F(ClipTest, APlayerHoldsTheLastPoseButStopsOnTheFirst) {
    Node& box = Build(R"(
children: [{name: lid}]
ClipPlayer: {unscaled: true, clips: {clips: {open: {keys: {0: rest, 0.2: {lid: [80, 0, 0]}, 0.5: {lid: [90, 0, 0]}}}}}}
)");
    // The player runs on unscaled time, so it must move even now; forty frames reach past its half
    // second.
    Time::SetScale(0);
    auto& player = box.Require<ClipPlayer>();
    player.Play();
    for (int frame = 0; frame < 40; ++frame) {
        Frames();
        ASSERT_LE(box.Child(0).LocalAngles().x, 90.001) << "flowing keys must not overshoot";
    }
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(box.Child(0).LocalAngles().x, 90);

    player.Play();
    Frames();
    player.Stop();
    Frames();
    EXPECT_EQ(box.Child(0).LocalAngles().x, 0);
}

TEST_F(ClipTest, APoseBlendsByWeightInAClone) {
    Node& gun = Build("{children: [{name: wing*}], PoseBlend: {weight: 100, pose: {wing*: [0, 0, 40]}}}");
    Node& copy = gun.Clone();
    copy.Require<PoseBlend>().SetWeight(25);
    // 25 of 100 gives 10 degrees, mirrored to -10 for the left wing and read as 350.
    EXPECT_EQ(copy.Find("wingL")->LocalAngles().z, 350);
    EXPECT_EQ(gun.Find("wingR")->LocalAngles().z, 40);
}

TEST_F(ClipTest, ReportsNamesThatLeadNowhere) {
    const std::pair<const char*, const char*> cases[] = {
        {"clips: {clips: {a: {keys: {0: {nose: [1, 0, 0]}}}}}, states: {a: {}}", "no node 'nose'"},
        {"clips: {clips: {a: {keys: {0: smile}}}}, states: {a: {}}", "no pose 'smile'"},
        {"clips: {clips: {a: {length: 1, events: {2: Late}}}}, states: {a: {}}", "outside the clip"},
        {"clips: {clips: {a: {}}}, states: {b: {}}", "no clip 'b'"},
        {"clips: {clips: {a: {}}}, states: {a: {next: b}}", "no state 'b'"},
        {"clips: {clips: {a: {}}}, states: {a: {on: go}}", "no parameter 'go'"},
    };
    for (const auto& [animator, problem] : cases) {
        EXPECT_THAT(BuildError(std::string("animator: {") + animator + "}"), HasSubstr(problem));
    }
}

} // namespace
} // namespace engine
