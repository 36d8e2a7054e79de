#pragma once

#include "game/Prelude.h"

namespace game {

// One league: a band of places on the board, and the share of the week's points scale that holds them.
struct PvpLeague {
    int firstPlace = 1;
    int lastPlace = 1; // The bottom league's is drawn anew each week.
    int weightPoints_avg = 0;

    // Worked out for the week's target.
    int pointsInLeague_curr_min = 0;
    int pointsInLeague_curr_max = 0;
    int pointsPerPlaceForOpponents_avg = 1; // The exclusive bound of a gap between two neighbouring rows.

    void Bind(Fields& fields) {
        fields.Required("firstPlace", firstPlace);
        fields.Required("lastPlace", lastPlace);
        fields.Required("weightPoints_avg", weightPoints_avg);
        fields.Check(firstPlace >= 1 && lastPlace >= firstPlace, "a league needs places");
    }

    bool Holds(int place) const { return firstPlace <= place && place <= lastPlace; }
};

} // namespace game
