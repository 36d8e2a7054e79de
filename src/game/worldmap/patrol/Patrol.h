#pragma once

#include <vector>

#include "engine/platform/DateTime.h"
#include "game/Prelude.h"

namespace game {

class PatrolEarning_golda;
class PatrolEarning_upCard;

// The idle income. A patrol lasts twelve hours of the wall clock and earns coins and upgrade cards for each
// whole one; claiming them starts the next.
class Patrol {
public:
    void Bind(Fields& fields);

    // Reads the save, starts the first patrol if there is none, and catches up.
    void Load();
    // Brings time and earnings up to now.
    void Check();
    void Claim();

    TimeSpan Elapsed() const { return elapsed; }
    TimeSpan Remaining() const { return Length() - elapsed; }
    bool IsComplete() const { return elapsed >= Length(); }
    bool CanClaim() const;

private:
    TimeSpan Step() const;
    TimeSpan Length() const;
    // Pays out nothing: clears the earnings and begins the next patrol.
    void Restart();
    // Starts a patrol from now, leaving the earnings as they are.
    void Begin();
    void Earn(int steps);

    std::string timeID = "5";
    bool testMode = false; // Seconds in place of hours.
    Ref<PatrolEarning_golda> patrolEarning_golda;
    std::vector<Ref<PatrolEarning_upCard>> patrolEarnings_upCards;

    DateTime time_patrolStart;
    TimeSpan elapsed;
};

} // namespace game
