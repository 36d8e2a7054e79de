/*
 * Tests the tweens and the effects built on them by stepping the engine a quarter of a second at a
 * time. The callbacks of the shared tween write words and values into a diary, and a bar marks
 * each step, so one string shows what was called, in which order and in which step. The ready-made
 * kinds, the shaker and the panel are judged by where they leave their nodes. A TweenController
 * must be running before a tween is started, which the fixture sees to.
 */
#include "engine/scene/ComponentRegistry.h"
#include "game/core/tween/Shaker.h"
#include "game/core/tween/TweenBreatheEffect.h"
#include "game/core/tween/TweenColor.h"
#include "game/core/tween/TweenController.h"
#include "game/core/tween/TweenMove.h"
#include "game/core/tween/TweenPath.h"
#include "game/core/tween/TweenRotate.h"
#include "game/core/tween/TweenScale.h"
#include "game/core/tween/TweenWait.h"
#include "game/ui/panels/SlidingPanel.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    TweenTest() {
        // Registered by type so that the scene texts below can name these components.
        ComponentRegistry::Add<Shaker, TweenBreatheEffect>();
        Scene::Root().AddChild("host").Add<TweenController>().Init();
        Steps(1);

        // Four steps to a cycle, with the values 1, 2, 3 and 4.
        tween.onUpdate = [this](float value) { diary += fmt::format("{} ", value); };
        tween.onStart = Note("start");
        tween.onStartDelayComplete = Note("go");
        tween.onRepeat = Note("repeat");
        tween.onBreak = Note("break");
        tween.onComplete = Note("done");
    }

    Action Note(const std::string& word) {
        // The word is copied into the callback, which is called long after Note has returned.
        return [this, word] { diary += word + " "; };
    }

    // Quarter seconds, which floats count exactly. Each step starts with a bar in the diary.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            // The fixture's own first step runs at frame 0 and leaves no bar, so each test begins
            // with an empty diary.
            diary += Time::Frame() > 0 ? "| " : "";
            engine.Step(0.25f);
        }
    }

    std::string diary;
    // Declared after the diary so that it is destroyed before it, as its callbacks write there.
    TweenValue tween{0, 4, 1, {}};
};

TEST_F(TweenTest, TheFirstStepIsTakenInsideStart) {
    // Start itself uses up a quarter second and gives the 1, so three more steps reach the 4 and
    // the fourth finds nothing to do.
    tween.Start();
    Steps(4);
    EXPECT_EQ(diary, "start 1 | 2 | 3 | 4 done | ");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, PingPongRestsAStepBetweenCyclesAndCountsThem) {
    tween.looping = Tween::Looping::PING_PONG;
    // The count is of cycles, not of extra ones: up is the first, back down the second.
    tween.timesRepeat = 2;
    // The step inside Start takes half of the delay and the next one the rest, and that same step
    // goes on to give the first value.
    tween.Start(0.5f);
    Steps(8);
    EXPECT_EQ(diary, "start | go 1 | 2 | 3 | 4 repeat | 3 | 2 | 1 | 0 done ");
}

TEST_F(TweenTest, TheRepeatCallComesAfterTheDelayOrBeforeIt) {
    tween.SetTime(0.25f);
    tween.SetDelay(0.5f);
    tween.looping = Tween::Looping::REPEAT;
    tween.timesRepeat = 2;
    tween.Start();
    Steps(3);
    // Here the repeat call has a step to itself after the delay. With the flag set below it comes
    // in the step that ended the first cycle, and the second cycle is done a step earlier. Reading
    // through exchange also empties the diary for that part.
    EXPECT_EQ(std::exchange(diary, ""), "start 4 | | repeat | 4 done ");

    tween.onRepeatBeforeDelay = true;
    tween.Start();
    Steps(2);
    EXPECT_EQ(diary, "start 4 repeat | | 4 done ");
}

TEST_F(TweenTest, ChangesFromOutsideTakeEffectAtTheNextStep) {
    tween.Start();
    tween.Break();
    // The tween is still running, so this start waits for the next step, and it replaces the break
    // before it, which is not reported.
    tween.Start(0);
    Steps(1);
    tween.Pause();
    Steps(1);
    tween.Resume();
    // The progress made so far is kept and just the pace changes: a quarter second of 2 is an
    // eighth of the way, 0.5, which takes the value from 1 to 1.5.
    tween.SetTime(2);
    Steps(1);
    tween.Finish();
    Steps(1);
    // After a finished run there is nothing to wait for, so the first value, 0.5, comes inside
    // Start again.
    tween.Start();
    tween.Break();
    Steps(2);
    EXPECT_EQ(diary, "start 1 | start go 1 | | 1.5 | 4 done start 0.5 | break | ");
}

TEST_F(TweenTest, EventsFireOnceAndOnlyTheSingleOneCanCutAStepShort) {
    // The time of 7 lies past the end, so that event is fired in the last step, ahead of the final
    // value. The other adds an event that is already due, which runs in the same step; the list
    // may therefore grow while it is being gone through.
    tween.tweenEvents = {{Note("late"), 7},
                         {[this] { tween.tweenEvents.emplace_back(Note("added"), 0); }, 0.5f}};
    tween.Start();
    Steps(3);
    EXPECT_EQ(std::exchange(diary, ""), "start 1 | added 2 | 3 | late 4 done ");

    tween.tweenEvents.clear();
    // The break takes effect before the step's value is given, so no 2 follows the 1.
    tween.tweenEvent.emplace([this] { tween.Break(); }, 0.5f);
    tween.Start();
    Steps(1);
    EXPECT_EQ(diary, "start 1 | break ");
}

TEST_F(TweenTest, CompletionFollowsAFinalValueThatBrokeTheTween) {
    tween.SetTime(0.25f);
    // The single value of this run is also its last. The run still completes, and the break is
    // reported a step later.
    tween.onUpdate = [this](float) { tween.Break(); };
    tween.Start();
    Steps(1);
    EXPECT_EQ(diary, "start done | break ");
}

TEST_F(TweenTest, TheFinalValueIsTheTargetTimesTheEasingsEnd) {
    tween.SetFrom(2);
    // The curve ends at 0, so the last value is 4 * 0 = 0. Blending from 2 to 4 would have ended
    // at 2.
    tween.Play(Tween::Direction::FORWARD, 0.25f, Curve({{0, 0}, {0.5f, 1}, {1, 0}}));
    EXPECT_EQ(diary, "start 0 done ");
}

TEST_F(TweenTest, ImpossibleRunsAreLoggedAndNotRun) {
    tween.SetTo(0);
    tween.Start();
    // Borrows just the update callback, so its failed start adds no word to the diary.
    TweenValue timeless(0, 0, tween.onUpdate);
    timeless.Start();
    tween.startState = Tween::State::ACTIVE;
    tween.Start();
    EXPECT_EQ(diary, "start break ");
    EXPECT_THAT(errors, ElementsAre("Tween distance cannot be 0!", "Tween duration cannot be <= 0!",
                                    "Tween cannot be started from State ACTIVE"));
}

TEST_F(TweenTest, AnyCallbackMayDestroyItsTween) {
    for (Action Tween::*callback :
         {&Tween::onStart, &Tween::onPrepared, &Tween::onRepeat, &Tween::onComplete}) {
        // The callback is itself a member of the tween it destroys, so the tween's code must touch
        // neither once the call returns. Two cycles are set so that the repeat callback has its
        // turn, and destruction must not count as a break.
        auto doomed = std::make_unique<TweenValue>(0.5f);
        doomed->looping = Tween::Looping::REPEAT;
        doomed->timesRepeat = 2;
        doomed->onBreak = Note("break");
        (*doomed).*callback = [&] { doomed.reset(); };
        doomed->Start();
        Steps(5);
        EXPECT_FALSE(doomed);
    }
    EXPECT_THAT(diary, testing::Not(testing::HasSubstr("break")));
}

TEST_F(TweenTest, DestroyingItsOwnerSilencesATweenAtOnce) {
    struct Card : Component {
        TweenValue flip{0.5f};
    };
    Card& card = Build("name: card").Add<Card>();
    card.flip.onComplete = Note("done");
    card.flip.Start();
    // Half a second would have been over at the first of the two steps, so the missing word shows
    // that the tween ended with its component.
    card.Owner().Destroy();
    Steps(2);
    EXPECT_EQ(diary, "| | ");
}

TEST_F(TweenTest, TheStartStateHoldsTheFirstCycleUnlessAStartDelayIsGiven) {
    tween.SetTime(0.25f);
    tween.SetTimeScale(0); // Which means full speed.
    tween.SetDelay(0.5f);
    // Begins in the wait between cycles, so the end of that wait is told as a repeat although no
    // cycle has run yet.
    tween.startState = Tween::State::DELAY;
    tween.Start();
    Steps(2);
    EXPECT_EQ(std::exchange(diary, ""), "start | repeat | 4 done ");

    tween.startState = Tween::State::PAUSE;
    tween.Start();
    Steps(2);
    tween.Resume();
    Steps(1);
    // A delay given to Start takes the place of the paused state. It is used up by the step inside
    // Start, which also runs the whole quarter-second cycle.
    tween.Start(0.25f);
    EXPECT_EQ(diary, "start | | | 4 done start go 4 done ");
}

TEST_F(TweenTest, ASecondHostRemovesItself) {
    const Ref<Node> second = &Build("name: second");
    second->Add<TweenController>().Init();
    EXPECT_FALSE(second);
    EXPECT_EQ(TweenController::inst->Owner().Name(), "host");
}

TEST_F(TweenTest, TheUnscaledStepIsCappedAndHeldAcrossAPause) {
    Time::SetScale(0);
    const auto stepAfter = [this](float seconds) {
        engine.Step(seconds);
        return TweenController::GetUnscaledDeltaTime();
    };
    // A step of 0.2 seconds is cut to 0.05. The first one after a pause, here 30 seconds long, is
    // replaced by the last step before it, and then the real lengths count again.
    EXPECT_EQ(stepAfter(0.2f), 0.05f);
    EXPECT_EQ(stepAfter(0.016f), 0.016f);
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_EQ(stepAfter(30), 0.016f);
    EXPECT_EQ(stepAfter(0.01f), 0.01f);
    EXPECT_EQ(stepAfter(0.03f), 0.03f);
}

TEST_F(TweenTest, EasingsGiveTheirKnownValues) {
    // Some easings miss their ends on purpose of the formula: the exponential ones are off by 2 to
    // the power of -10, about 0.00098. Others overshoot, or jump, as ChainsawPosY does just after
    // 0.5.
    const std::tuple<Easing, float, float> cases[] = {
        {Easing::OutQuad, 0.5f, 0.75f},       {Easing::InOutQuad, 0.75f, 0.875f},
        {Easing::InOutQuint, 0.75f, 0.9844f}, {Easing::Out6, 0.5f, 0.8909f},
        {Easing::InExpo, 0, 0.00098f},        {Easing::OutExpo, 1, 0.99902f},
        {Easing::OutCirc, 0.5f, 0.866f},      {Easing::OutBack, 0.58f, 1.1f},
        {Easing::InOutBack, 0.25f, -0.0997f}, {Easing::OutElastic, 0.1f, 1.25f},
        {Easing::OutElastic, 0.25f, 0.9116f}, {Easing::InElastic, 1, 1},
        {Easing::InOutElastic, 0.5f, 0},      {Easing::InOutElasticWith({}, false), 0.5f, 0.5f},
        {Easing::OutBounce, 0.5f, 0.7656f},   {Easing::InOutBounce, 0.75f, 0.8828f},
        {Easing::ChainsawPosY, 0.5f, 0.5f},   {Easing::ChainsawPosY, 0.5001f, -0.51f},
        {Easing::ChainsawPosZ, 0.5f, -0.5f},  {Easing::ChainsawPosZ, 1, -1},
    };
    for (const auto& [easing, t, value] : cases) {
        EXPECT_NEAR(easing.Evaluate(t), value, 1e-4) << t;
    }
}

TEST_F(TweenTest, TheReadyMadeKindsDriveTheirTargets) {
    Node& node = Build("{at: [1, 0, 0], Material: {color: '#000'}}");
    TweenMove move(node, Vec3(0), Vec3(3, 0, 0), 1, Easing::InQuad);
    TweenRotate rotate(node, Vec3(0), Vec3(0), Vec3(0, 720, 0), 4, 4);
    TweenScale scale(node, Vec3(1), Vec3(1), 1, 1);
    TweenColor color(node.Require<Material>(), Color::BLACK, Color::WHITE, 1, 1);
    TweenWait wait(0.5f, 0.5f);
    wait.onUpdate = Note("tick");
    for (Tween* each : std::initializer_list<Tween*>{&move, &rotate, &scale, &color, &wait}) {
        each->Start();
    }
    Steps(1);
    // Half the time gives a quarter of the way with InQuad, and the move goes from the node's own
    // x of 1 to 3: 1 + 2 / 4 = 1.5. The rotation has done an eighth of its 720 degrees.
    EXPECT_EQ(node.LocalPosition().x, 1.5f);
    EXPECT_EQ(node.LocalAngles().y, 90);
    EXPECT_EQ(node.Require<Material>().GetColor().g, 0.5f);
    EXPECT_EQ(diary, "tick | tick ");
    // The scale tween has the same start and end, so it is the one that is turned down.
    EXPECT_THAT(errors, ElementsAre("Tween distance cannot be <= 0!"));
}

TEST_F(TweenTest, APathIsWalkedByLengthAndClampedAtItsEnds) {
    const Node& points = Build("children: [{at: 0}, {at: [1, 0]}, {at: [1, 2], turn: 80}]");
    Node& walker = Build("name: walker");
    TweenPath walk(walker, points.Children(), 1);
    walk.Start();
    Steps(1);
    // The path is 3 long, so half of it is 1.5: the whole first leg and 0.5 of the second. That is
    // a quarter of the second leg, and so a quarter of its turn, 20 of 80 degrees.
    EXPECT_TRUE(IsNear(walker.Position(), Vec3(1, 0.5f, 0)));
    EXPECT_FLOAT_EQ(walker.LocalAngles().z, 20);

    walk.UpdateAffectedTransform(1.2f);
    EXPECT_EQ(walker.Position(), Vec3(1, 2, 0));
    // A path of a single point has no length to divide by and must still give that point.
    MyPath(std::span(points.Children()).first(1)).UpdateTransform(walker, 0.5f);
    EXPECT_EQ(walker.Position(), Vec3(0));
}

TEST_F(TweenTest, RapidShakesNeverJumpAndSettleExactlyAtRest) {
    Node& bar = Build("{at: [0, 400], turn: -10, Shaker: {curve: [0, 1, -1, 0], useRectTransform: true}}");
    Frames();
    for (int frame = 0; frame < 120; ++frame) {
        const Vec3 before = bar.LocalPosition();
        // A new shake begins every ten frames while the one before is still running. The last
        // begins at frame 50, which leaves 70 frames to settle.
        if (frame < 60 && frame % 10 == 0) {
            bar.Require<Shaker>().Shake(1);
        }
        Frames();
        EXPECT_LT(glm::distance(bar.LocalPosition(), before), 0.5f) << frame;
    }
    // Compared exactly, so the rest pose must be put back as it was, without small errors adding
    // up; the -10 degrees read back as 350.
    EXPECT_EQ(bar.LocalPosition(), Vec3(0, 400, 0));
    EXPECT_EQ(bar.LocalAngles(), Vec3(0, 0, 350));
}

TEST_F(TweenTest, AShakeAlongACurveThatEndsAwayFromZeroStaysOut) {
    Node& node = Build("{at: [0, 2, 0], Shaker: {curve: [0, 1], rotOffsetMultiplier: [0, 0, 0]}}");
    Shaker& shaker = node.Require<Shaker>();
    shaker.Shake(0.5f, 0.5f);
    Steps(3);
    const Vec3 pos = shaker.GetPos();
    // The direction on each axis is left open, so the size of the offset is what counts.
    EXPECT_EQ(glm::abs(pos - Vec3(0, 2, 0)), Vec3(0.5f));
    EXPECT_EQ(shaker.GetRot(), Vec3(0));
    EXPECT_EQ(shaker.GetScale(), Vec3(1));

    // The next shake begins where this one left the node, and ends out again about the rest pose.
    shaker.Shake(0.5f, 0.5f);
    EXPECT_LT(glm::distance(shaker.GetPos(), pos), 0.5f);
    Steps(3);
    // Still 0.5 from the rest pose: offsets added to where the first shake ended would give 0 or
    // 1.
    EXPECT_EQ(glm::abs(shaker.GetPos() - Vec3(0, 2, 0)), Vec3(0.5f));
}

TEST_F(TweenTest, BreathingStaysNearANegativeRestAngle) {
    const Node& node = Build("{turn: -10, TweenBreatheEffect: {rotRange: [0, 0, 5]}}");
    float widest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Frames();
        // The angle has to be read as about -10; read as 350 it would seem 360 degrees away.
        widest = std::max(widest, std::abs(Tween::GetRotation(node).z + 10));
    }
    EXPECT_THAT(widest, testing::AllOf(testing::Gt(1), testing::Le(5)));
}

TEST_F(TweenTest, APanelShownAgainWhileItHidesStaysOn) {
    Node& screen = Build("{active: false, Shaker: {curve: 0}}");
    SlidingPanel panel(screen.Require<Shaker>(), {});
    panel.onShown = Note("shown");
    panel.onHidden = Note("hidden");
    panel.Show(0.5f);
    EXPECT_TRUE(screen.IsActive() && panel.IsShowing());
    Steps(1);
    panel.Hide(0.5f);
    // The second Show overrules the hiding, so no "hidden" is written and the node is not switched
    // off under the panel. It needs two steps where the first Show needed one more after its
    // start.
    panel.Show(0.5f);
    Steps(2);
    panel.Hide(0.5f);
    Steps(1);
    EXPECT_EQ(diary, "| shown | | shown | hidden ");
    EXPECT_FALSE(screen.IsActive());
}

} // namespace
} // namespace game
