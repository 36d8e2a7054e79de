#pragma once

#include "game/Prelude.h"

namespace game {

class SmallEnemySeat;

// A layout of seats in front of the player, at the close or the far place of a herd fight. The one in the
// scene makes a copy of itself, so that one layout can stand at both places at once.
class SmallEnemiesStructure : public Component {
public:
    static constexpr float CLOSE_POS_Z = 1;
    static constexpr float FAR_POS_Z = -3;

    // `makesClone` for the structure that the scene holds. It leaves both hidden.
    void Init(bool makesClone);
    void Prepare(bool closeRange);
    void Disable();

    // A free seat drawn at random, now taken; none when all are taken.
    SmallEnemySeat* GetFreeSeat();
    bool hasFreeSeats() const { return takenSeatsCount < SeatsCount(); }
    void UpdateTakenSeatsCount(bool taken) { takenSeatsCount += taken ? 1 : -1; }

    int SeatsCount() const { return static_cast<int>(seats.size()); }
    SmallEnemiesStructure& Clone() const { return *cloneStructure; }

private:
    std::vector<Ref<SmallEnemySeat>> seats;
    Ref<SmallEnemiesStructure> cloneStructure;
    int takenSeatsCount = 0;
};

} // namespace game
