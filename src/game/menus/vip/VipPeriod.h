#pragma once

#include <string_view>

#include "engine/platform/DateTime.h"

namespace game {

// The saved stretch of time that begins with each new VIP level, and the rewards that fall due in it: one for
// every full day and every full week since its start, and one of each at the start itself.
class VipPeriod {
public:
    // How one kind of reward stands.
    struct Due {
        int count = 0;
        engine::DateTime next; // The first boundary still to come; only known when there is a count.
        bool isFirst = false;  // These are the first of the period.
    };

    // Reads the save. A period whose times are missing has elapsed.
    void Load();
    // Shortens days and weeks, for trying the pack out.
    void SetLengths(engine::TimeSpan day, engine::TimeSpan week);

    // Whether there ever was a period.
    static bool IsAlive();
    void Begin(engine::DateTime now);
    engine::DateTime End() const { return end; }
    bool HasElapsed(engine::DateTime now) const { return now >= end; }

    // Each saves what it finds due as received.
    Due TakeWeekly(engine::DateTime now) const;
    Due TakeDaily(engine::DateTime now) const;

private:
    Due Take(engine::DateTime now, engine::TimeSpan length, std::string_view timeID, int& received) const;

    engine::DateTime start;
    engine::DateTime end;
    engine::TimeSpan dayLength = engine::TimeSpan::FromDays(1);
    engine::TimeSpan weekLength = engine::TimeSpan::FromDays(7);
};

} // namespace game
