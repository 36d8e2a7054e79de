/*
 * Tests the small tools the game is built on: lists, singletons, value records, saved values,
 * tasks and the time scale. The plain tests at the top need no engine, while the task tests run
 * routines that write into a shared diary, whose text shows both what ran and in which order.
 * Tasks advance when the test passes frames or seconds, so nothing happens between those calls.
 * The last tests drive the whole game, to tell real time from game time.
 */
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "game/core/MyList.h"
#include "game/core/Serialization.h"
#include "game/core/Singleton.h"
#include "game/core/TimeScaleHandler.h"
#include "game/core/tasks/Task.h"
#include "game/core/tasks/TaskManager.h"
#include "game/core/values/ColorVector.h"
#include "game/core/values/TransformValues.h"
#include "game/core/values/Vector2IntFloat.h"
#include "game/flow/states/GSt_lvlComplete.h"
#include "game/publishing/toolkit/GameData.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace game {
namespace {

TEST(MyListTest, ReorderingsKeepWhatTheyShould) {
    using Change = void (*)(MyList<int>&);
    // Each change is applied to a fresh 1, 2, 3. Removing with false fills the gap with the last
    // item and loses the order, while true closes the gap. A leader put in after position -1 lands
    // in front and pushes the 3 off the end; after position 2 there is no place left and the list
    // stays as it was.
    const std::pair<Change, const char*> cases[] = {
        {[](MyList<int>& list) { list.RemoveAt(0, false); }, "3, 2, "},
        {[](MyList<int>& list) { list.Remove(1, true); }, "2, 3, "},
        {[](MyList<int>& list) { list.AddAt(list[2], 1); }, "1, 3, 2, 3, "},
        {[](MyList<int>& list) { list.SetNewIndex(list[2], 0); }, "3, 1, 2, "},
        {[](MyList<int>& list) { list.SetNewIndex(list[0], 2, 0); }, "2, 3, 1, "},
        {[](MyList<int>& list) { list.SetLeaderPos(9, -1); }, "9, 1, 2, "},
        {[](MyList<int>& list) { list.SetLeaderPos(9, 2); }, "1, 2, 3, "},
    };
    for (const auto& [change, result] : cases) {
        MyList<int> list(std::vector{1, 2, 3});
        change(list);
        EXPECT_EQ(list.ToString(), result);
    }
}

TEST(MyListTest, SlotsPastTheEndStayReadableButNothingBeyondThem) {
    MyList<int> list;
    list.Add(7);
    list.Drop();
    // Drop empties the list but leaves its storage, so index 0 still reads the old 7. Index 10
    // lies past the storage and throws, and RemoveAt goes by the count, which is 0.
    EXPECT_EQ(list[0], 7);
    EXPECT_THROW(list[10], std::out_of_range);
    EXPECT_THROW(list.RemoveAt(0, true), std::out_of_range);

    MyList<int> deck(std::vector{1, 2, 3});
    // A braced list is evaluated from left to right, so the draws are made in the order 0 to 3.
    // Three items and four draws give each item once and a 0 for the draw too many.
    const std::vector draws{deck.GetRandomSeries(0), deck.GetRandomSeries(1), deck.GetRandomSeries(2),
                            deck.GetRandomSeries(3)};
    EXPECT_THAT(draws, testing::UnorderedElementsAre(0, 1, 2, 3));
}

// Counts its constructions, and fails the first one, to show what a failed first use leaves.
class Counted : public NX::Singleton<Counted> {
public:
    static inline std::atomic<int> made = 0;

private:
    // The base creates the instance, so it needs access to the private constructor.
    friend class NX::Singleton<Counted>;
    Counted() {
        // The count goes up before the throw, so the failed try is counted: 1 after it, and 2 once
        // the next creation succeeds.
        if (made++ == 0) {
            throw std::runtime_error("first creation fails");
        }
    }
};

TEST(SingletonTest, AFailedCreationPassesOnAndThreadsRacingAfterItMakeOne) {
    // The failure has to reach the caller and leave the singleton uncreated, or the threads below
    // would find no instance to make.
    EXPECT_THROW(Counted::inst(), std::runtime_error);
    std::vector<Counted*> seen(8);
    std::vector<std::thread> threads;
    threads.reserve(seen.size());
    for (auto& slot : seen) {
        // Each thread writes to its own element of a vector that no longer grows, so the writes
        // need no lock; the results are read after all threads are joined.
        threads.emplace_back([&slot] { slot = &Counted::inst(); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(Counted::made, 2) << "one failed try, then one instance for all";
    for (const Counted* instance : seen) {
        EXPECT_EQ(instance, seen.front());
    }
}

TEST(ValueRecordsTest, BlendWithoutClampingAndCompareWithTolerance) {
    const Vector2Color dusk{Color::BLACK, Color::WHITE};
    // At 2 the blend runs on past its end, from black to twice white, where a clamped one would
    // stop at white.
    EXPECT_EQ(Vector2Color::Lerp(dusk * 0, dusk, 2).y(), Color::WHITE * 2);
    // The tolerance lies between the two offsets: a millionth still equals the identity, a
    // ten-thousandth does not.
    EXPECT_EQ(TransformValues(Vec3(1e-6f, 0, 0)), TransformValues::identity);
    EXPECT_NE(TransformValues(Vec3(1e-4f, 0, 0)), TransformValues::identity);
    EXPECT_EQ((Vector2IntFloat{3, 0.5f} * Vector2IntFloat{2, 4}), (Vector2IntFloat{6, 2}));

    NX::Serialization<int, char> lists;
    lists.keys = {1, 2, 3};
    lists.values = {'a', 'b'};
    // Three keys meet two values, and the key without a value, 3, is left out instead of failing.
    lists.AfterRead();
    EXPECT_EQ(lists.ToDictionary(), (std::map<int, char>{{1, 'a'}, {2, 'b'}}));
}

// The amounts fit 50 + 150 * share, with the share held to 0 to 1: -1 pays 50 and 3 pays 200.
// Halves go to the even number, so 87.5 becomes 88 but 162.5 becomes 162.
TEST(PayoutTest, ALeagueWinPaysByTheHealthLeft) {
    for (const auto& [share, coins] :
         {std::pair{-1.0f, 50}, {0.25f, 88}, {0.5f, 125}, {0.75f, 162}, {3, 200}}) {
        EXPECT_EQ(GSt_lvlComplete::PvpPayout(share), coins);
    }
}

// The routines write their name when they begin and the name with an exclamation mark when they
// end, so a task that was cut short shows the first without the second.
class TaskTest : public EngineTest {
protected:
    Routine Work(std::string name, float seconds) {
        diary += name + " ";
        co_await Seconds(seconds);
        diary += name + "! ";
    }

    static Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("the routine broke");
    }

    Routine StopItself(NX::TaskPtr* self) {
        // The test's pointer is emptied before Stop runs, so the task loses its outside holder
        // while its own routine is executing. Stopping does not cut the routine off at once: it
        // runs on to its next co_await and is not resumed from there, so "went on" is never
        // written.
        std::exchange(*self, nullptr)->Stop();
        diary += "outlived ";
        co_await NextFrame();
        diary += "went on ";
    }

    std::string diary;
};

TEST_F(TaskTest, TasksChainAndAStoppedOneNeverCompletes) {
    const NX::TaskPtr first = NX::Task::Start(Work("a", 0.5f));
    const NX::TaskPtr second = first->ContinueWith(Work("b", 0.1f));
    const NX::TaskPtr stopped = NX::Task::Start(Work("c", 0.2f));
    stopped->OnStop([this](NX::Task&) { diary += "stop "; });
    // Waits for both, and c is stopped, so this one can never complete.
    const NX::TaskPtr all = NX::Task::WhenAll({first, stopped});
    // Needs two of the three, which a and b supply although c never finishes.
    const NX::TaskPtr any = NX::Task::WhenAny(2, {first, second, stopped});
    EXPECT_EQ(diary, "") << "a task first waits a frame";

    Frames(2);
    // After two frames a and c have begun, and c still has most of its 0.2 seconds to go, so its
    // end mark is missing from the diary.
    stopped->Stop();
    Pass(1);
    EXPECT_EQ(diary, "a c stop a! b b! ");
    EXPECT_TRUE(any->IsCompleted());
    EXPECT_FALSE(all->IsCompleted() || stopped->IsCompleted());
}

TEST_F(TaskTest, APausedTaskWaitsAndOneMayStopItself) {
    NX::TaskPtr task;
    // The routine gets the address of a pointer that is still empty. That works because its body
    // does not run inside Start, and by its first frame the pointer is set.
    task = NX::Task::Start(StopItself(&task));
    task->Pause();
    Frames(3);
    EXPECT_EQ(diary, "");
    task->Unpause();
    Frames(3);
    EXPECT_EQ(diary, "outlived ");
}

TEST_F(TaskTest, ARoutineThatFailsRaisesNothingAndWhatFollowsItNeverRuns) {
    expectsFaults = true;
    const NX::TaskPtr task = NX::Task::Start(Fail());
    // A failure is neither a completion nor a stop, so neither callback runs; the error in the log
    // is the one trace of it.
    task->OnComplete([this](NX::Task&) { diary += "completed "; });
    task->OnStop([this](NX::Task&) { diary += "stopped "; });
    const NX::TaskPtr next = task->Then(Work("b", 0.1f));
    const NX::TaskPtr all = NX::Task::WhenAll({task});
    Pass(1);
    EXPECT_EQ(diary, "");
    EXPECT_FALSE(task->IsCompleted() || next->IsRunning() || all->IsCompleted());
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("the routine broke")));
}

TEST_F(TaskTest, TheManagerListsEachLiveTaskOnceUntilItEnds) {
    const NX::TaskPtr first = NX::TaskManager::StartTask(Work("a", 0.5f));
    const NX::TaskPtr second = first->Then(Work("b", 0.5f));
    const NX::TaskPtr idle = NX::TaskManager::CreateTask(Work("c", 0.1f), false);
    // Starting a task that StartTask has already started must not list it a second time.
    first->Start();
    const auto listed = [] {
        std::vector<std::string> names;
        for (const NX::TaskInfo& info : NX::TaskManager::inst()->taskInfos()) {
            // A task that is not running gets a suffix, so matching the bare name below also
            // proves that it runs.
            names.push_back(info.name + (info.running ? "" : " idle"));
        }
        return names;
    };
    Frames(1);
    EXPECT_THAT(listed(), testing::ElementsAre(first->Name(), testing::_)) << "and the watcher";
    // Enough for a to finish its half second and for b to begin, but not for b to end.
    Pass(0.6f);
    EXPECT_TRUE(first->IsCompleted());
    EXPECT_THAT(listed(), testing::UnorderedElementsAre(second->Name(), testing::_))
        << "the watcher waits for what it started";
    Pass(0.6f);
    EXPECT_TRUE(second->IsCompleted());
    EXPECT_THAT(listed(), testing::IsEmpty());
    EXPECT_FALSE(idle->IsRunning());
    EXPECT_EQ(diary, "a a! b b! ");
}

TEST_F(TaskTest, ASecondCopyOfASingletonRemovesItself) {
    const Ref<NX::TaskManager> first = NX::TaskManager::inst();
    EXPECT_EQ(first->Owner().Name(), "NX.TaskManager");

    const Ref<Node> copy = &Scene::Root().AddChild("copy");
    // The newcomer finds a manager in place and takes its whole node down with it, which empties
    // the reference to the node.
    copy->Add<NX::TaskManager>();
    EXPECT_FALSE(copy);
    EXPECT_EQ(NX::TaskManager::inst(), first);

    first->Owner().Destroy();
    Frames(1);
    EXPECT_FALSE(first);
    const Ref<NX::TaskManager> fresh = NX::TaskManager::inst();
    ASSERT_TRUE(fresh) << "a new one is made after the first is gone";
    EXPECT_EQ(fresh->Owner().Name(), "NX.TaskManager");

    // From here on asking for the manager must not create one, even though the old one is gone.
    engine.Quit();
    fresh->Owner().Destroy();
    EXPECT_FALSE(NX::TaskManager::inst()) << "none is made during shutdown";
}

TEST_F(TaskTest, TypedSavedValuesReadBackAndADateFallsBackOnlyWhenMissing) {
    Preferences::SetInt("flag", 2);
    EXPECT_FALSE(NX::GameData::GetBool("flag", true)) << "only a 1 is true";
    EXPECT_TRUE(NX::GameData::GetBool("absent", true));
    NX::GameData::SetBool("flag", true);
    EXPECT_EQ(Preferences::GetInt("flag", 0), 1);

    const DateTime moment = *DateTime::FromCalendar(2027, 1, 4, 10, 0, 30);
    const DateTime fallback = *DateTime::FromCalendar(2000, 6, 1);
    NX::GameData::SetDateTime("when", moment);
    EXPECT_EQ(NX::GameData::GetDateTime("when", fallback), moment);
    // A blank text counts as missing and gives the fallback. Text that is present but cannot be
    // read as a date gives the earliest date instead, so the two cases can be told apart.
    NX::GameData::SetString("when", " ");
    EXPECT_EQ(NX::GameData::GetDateTime("when", fallback), fallback);
    NX::GameData::SetString("when", "next week");
    EXPECT_FALSE(NX::GameData::TryGetDateTime("when"));
    EXPECT_EQ(NX::GameData::GetDateTime("when", fallback), DateTime::Min());
}

TEST_F(TaskTest, APoseTakenFromANodeWrapsItsAngles) {
    Node& node = Scene::Root().AddChild("turned");
    node.SetLocalAngles({0, 270, 0});
    // 270 and -90 are the same turn; the pose keeps the one nearer to zero.
    EXPECT_NEAR(TransformValues(node).rotation.y, -90, 1e-3f);
}

using TimeScaleTest = GameTest;

TEST_F(TimeScaleTest, AModulationRunsOnRealTimeUntilItIsOverruled) {
    driver.Step();
    TimeScaleHandler::ModulateTimeScale(0, 0.5f);
    // Halfway through the half second the scale is halfway from 1 to 0, and the fixed step has
    // shrunk with it. The rest of the way to 0 takes real time, as game time slows to a stop.
    driver.Step(14);
    EXPECT_NEAR(Time::Scale(), 0.5f, 1e-4);
    EXPECT_NEAR(Time::FixedStep(), 0.5f / 60, 1e-5);
    driver.Wait(1);
    EXPECT_EQ(Time::Scale(), 0);

    TimeScaleHandler::ModulateTimeScale(1, 1);
    // Setting the scale outright cancels the running change, which would otherwise have reached 1
    // by the end of the wait.
    TimeScaleHandler::SetTimeScale(0.2f);
    driver.Wait(1);
    EXPECT_EQ(Time::Scale(), 0.2f);

    TimeScaleHandler::ModulateTimeScale(1, 1, 5, 0);
    EXPECT_EQ(Time::Scale(), 1) << "expected to be there already, so no time is due";
}

TEST_F(TimeScaleTest, TheFrameRateFollowsTheDisplayAndIsPutBackWhileTimeRuns) {
    // 300 is held to 240, and 30 and 59 both become 60, while 50 and 90 are kept as they are.
    for (const auto& [display, rate] : {std::pair{90, 90}, {30, 60}, {50, 50}, {300, 240}, {59, 60}}) {
        EXPECT_EQ(FrameRateForDisplay(display), rate) << display;
    }
    driver.Wait(1);
    Time::SetTargetFrameRate(30);
    Time::SetFixedStep(1);
    // Values changed behind the game's back are restored within ten seconds of game time. With the
    // scale at 0 below, twelve real seconds restore nothing.
    driver.Wait(10);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 1.0f / 60);

    Time::SetTargetFrameRate(30);
    TimeScaleHandler::SetTimeScale(0);
    driver.Wait(12);
    EXPECT_EQ(Time::TargetFrameRate(), 30) << "the waits count game time";
}

} // namespace
} // namespace game
