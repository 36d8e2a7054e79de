/*
 * Reports a seat to its structure only when its state really changes, so repeated calls do not
 * count twice.
 */
#include "game/enemy/herd/SmallEnemySeat.h"

#include "game/enemy/herd/SmallEnemiesStructure.h"

namespace game {

void SmallEnemySeat::SetTaken(bool taken) {
    if (std::exchange(isTaken, taken) != taken) {
        owner->UpdateTakenSeatsCount(taken);
    }
}

} // namespace game
