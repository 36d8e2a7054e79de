/*
 * Checks that a Signal calls its handlers in the order they subscribed, and that the Subscription
 * object handed back decides how long a handler stays. Handlers write to local lists or counters
 * that are compared after the raises. Much of it is about changes made at awkward moments: during
 * a raise, after the signal is gone, or after a move.
 */
#include <gmock/gmock.h>

#include "engine/base/Signal.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(Signal, CallsSubscribersInOrderUntilTheirSubscriptionEnds) {
    Signal<int> changed;
    std::vector<std::string> heard;
    auto first = changed.Subscribe([&](int value) { heard.push_back("first " + std::to_string(value)); });
    {
        auto second =
            changed.Subscribe([&](int value) { heard.push_back("second " + std::to_string(value)); });
        changed.Raise(1);
    }
    // The second subscription ended with the block above, without a call to Cancel.
    changed.Raise(2);
    first.Cancel();
    changed.Raise(3);
    EXPECT_THAT(heard, ElementsAre("first 1", "second 1", "first 2"));
    EXPECT_FALSE(changed.HasSubscribers());
}

TEST(Signal, AHandlerMayCancelALaterOneOrSubscribeAnotherWhileRaised) {
    Signal<> raised;
    std::vector<std::string> heard;
    // Declared before the canceller, which captures them by reference: it acts on what they hold
    // when the signal is raised, not when it subscribed.
    Subscription later;
    Subscription added;
    auto canceller = raised.Subscribe([&] {
        heard.emplace_back("canceller");
        later.Cancel();
        // Subscribes on the first raise alone. The new handler is not called in the raise that
        // added it, so "added" is heard once, in the second. The second raise also cancels `later`
        // again, which does nothing.
        if (!added.IsActive()) {
            added = raised.Subscribe([&] { heard.emplace_back("added"); });
        }
    });
    later = raised.Subscribe([&] { heard.emplace_back("later"); });
    raised.Raise();
    raised.Raise();
    EXPECT_THAT(heard, ElementsAre("canceller", "canceller", "added"));
}

TEST(Signal, AHandlerMayEndItsOwnSubscription) {
    Signal<int> raised;
    std::vector<std::string> heard;
    Subscription once;
    // The captured text would be freed under the running handler if cancelling destroyed it at once.
    once = raised.Subscribe([&, tag = std::string("once ")](int value) {
        once.Cancel();
        heard.push_back(tag + std::to_string(value));
    });
    raised.Raise(1);
    raised.Raise(2);
    EXPECT_THAT(heard, ElementsAre("once 1"));
}

TEST(Signal, ASubscriptionMayOutliveItsSignal) {
    Subscription kept;
    bool called = false;
    {
        Signal<> shortLived;
        kept = shortLived.Subscribe([&] { called = true; });
    }
    // The signal is already destroyed here, so Cancel must not reach into it.
    kept.Cancel();
    EXPECT_FALSE(called);
}

TEST(Signal, AMovedSubscriptionEndsOnceWithItsLastHolder) {
    Signal<> raised;
    int calls = 0;
    Subscription moved;
    {
        auto original = raised.Subscribe([&] { ++calls; });
        // The block ends with `original` destroyed but emptied by the move, so the handler stays
        // subscribed through `moved`.
        moved = std::move(original);
    }
    raised.Raise();
    EXPECT_EQ(calls, 1);
    // Assigning an empty subscription over a live one ends it, just as destroying it would.
    moved = Subscription();
    raised.Raise();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace engine
