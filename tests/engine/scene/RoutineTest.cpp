/*
 * Runs coroutines on a host component and checks when they go on and what ends them. The routines
 * log their steps in `done`, which makes the order of resumption visible. Frames and Pass drive
 * them, since after its first step a routine moves on only as its waits come due.
 */
#include "Probe.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

class RoutineTest : public ProbeTest {
protected:
    Routine Await(Wait wait, std::string name) {
        co_await wait;
        done.push_back(name);
    }

    // Does `deed` to itself in its second step.
    Routine Suffer(Action deed) {
        // Lives in the coroutine's own frame and is read after the deed, so it shows that the
        // frame outlasts the end of the routine. The Chain after it must never begin, or "first
        // step" would follow "x".
        const std::string memory(100, 'x');
        co_await NextFrame();
        deed();
        done.push_back(memory.substr(0, 1));
        co_await Chain({});
    }

    Routine Chain(RoutineHandle other) {
        done.emplace_back("first step");
        co_await Await(EndOfFrame(), "inner");
        co_await other;
        done.emplace_back("outer");
    }

    Probe& NewHost() { return Scene::Root().AddChild("host").Add<Probe>(); }

    std::vector<std::string> done;
};

using testing::ElementsAre;

TEST_F(RoutineTest, GameTimeStandsStillAtScaleZeroWhileFramesAndRealTimeGoOn) {
    Probe& host = NewHost();
    Time::SetScale(0);
    host.StartRoutine(Await(Seconds(0.5f), "game"));
    host.StartRoutine(Await(RealSeconds(0.5f), "real"));
    host.StartRoutine(Await(NextFrame(), "frame"));
    Pass(2);
    EXPECT_THAT(done, ElementsAre("frame", "real"));

    Time::SetScale(1);
    // Game time moves only from here on. 30 steps of 1/60 s make the 0.5 s, so 29 frames are one
    // too few.
    Frames(29);
    EXPECT_EQ(done.size(), 2);
    Frames();
    EXPECT_EQ(done.back(), "game");
}

TEST_F(RoutineTest, RoutinesNestAndWaitForEachOther) {
    Probe& host = NewHost();
    host.StartRoutine(Chain(host.StartRoutine(Await(Seconds(0.1f), "other"))));
    EXPECT_THAT(done, ElementsAre("first step"));
    Pass(0.2f);
    EXPECT_THAT(done, ElementsAre("first step", "inner", "other", "outer"));
}

TEST_F(RoutineTest, ARoutineMayEndItselfInAnyWay) {
    using Deed = void (*)(Probe&, const RoutineHandle&);
    const Deed deeds[] = {
        [](Probe&, const RoutineHandle& self) { self.Stop(); },
        [](Probe& host, const RoutineHandle&) { host.Destroy(); },
        [](Probe& host, const RoutineHandle&) { host.Owner().DestroyNow(); },
        [](Probe& host, const RoutineHandle&) {
            host.Owner().SetActive(false);
            host.Owner().SetActive(true);
        },
    };
    for (const Deed deed : deeds) {
        done.clear();
        Probe& host = NewHost();
        RoutineHandle self;
        // Captures `self` by reference because the handle exists only once StartRoutine has
        // returned; the deed runs a frame later, when it is set.
        self = host.StartRoutine(Suffer([&] { deed(host, self); }));
        Frames(3);
        EXPECT_THAT(done, ElementsAre("x"));
        EXPECT_FALSE(self.IsRunning());
    }
}

Routine CountFrames(Probe& subject) {
    while (true) {
        ++subject.count;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, ARoutineEndsWithItsSubjectEvenOnAnotherHost) {
    Probe& subject = NewHost();
    const RoutineHandle routine = NewHost().StartRoutine(CountFrames(subject));
    subject.Owner().SetActive(false);
    Frames(2);
    // One count at the start and one in each of the two frames: an inactive subject does not stop
    // the routine, only a destroyed one does.
    EXPECT_EQ(subject.count, 3);

    subject.Owner().Destroy();
    Frames(2);
    EXPECT_FALSE(routine.IsRunning());
}

} // namespace
} // namespace engine
