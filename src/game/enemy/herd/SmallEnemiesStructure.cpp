/*
 * Hands out the seats of one layout: Init() gathers them once, Prepare() places the layout and
 * frees them for a fight, and GetFreeSeat() then draws from those not taken.
 */
#include "game/enemy/herd/SmallEnemiesStructure.h"

#include "engine/base/FatalError.h"
#include "game/enemy/herd/SmallEnemySeat.h"

namespace game {

void SmallEnemiesStructure::Init(bool makesClone) {
    // The copy is made with `makesClone` off, so the cloning stops after one, and each of the two
    // collects its own seats.
    if (makesClone) {
        Node& copy = Owner().Clone(Owner().Parent());
        copy.SetName(Owner().Name() + "Clone");
        cloneStructure = &copy.Require<SmallEnemiesStructure>();
        cloneStructure->Init(false);
    }
    for (SmallEnemySeat* seat : Owner().GetAllInChildren<SmallEnemySeat>(Search::INCLUDE_INACTIVE)) {
        seat->Init(*this);
        seats.emplace_back(seat);
    }
    if (seats.empty()) {
        throw FatalError(Describe() + " needs seats");
    }
    Owner().SetActive(false);
}

void SmallEnemiesStructure::Prepare(bool closeRange) {
    Owner().SetActive(true);
    Owner().SetLocalPosition({0, 0, closeRange ? CLOSE_POS_Z : FAR_POS_Z});
    for (const Ref<SmallEnemySeat>& seat : seats) {
        seat->Free();
        seat->closeRange = closeRange;
    }
    // Zeroed after the loop, so the count starts at 0 whatever freeing the seats did to it.
    takenSeatsCount = 0;
}

void SmallEnemiesStructure::Disable() {
    Owner().SetActive(false);
}

SmallEnemySeat* SmallEnemiesStructure::GetFreeSeat() {
    std::vector<SmallEnemySeat*> freeSeats;
    for (const Ref<SmallEnemySeat>& seat : seats) {
        if (!seat->taken()) {
            freeSeats.push_back(seat);
        }
    }
    if (freeSeats.empty()) {
        return nullptr;
    }
    // The upper bound is exclusive: 3 free seats give an index from 0 to 2.
    SmallEnemySeat* seat = freeSeats[Random::Range(0, static_cast<int>(freeSeats.size()))];
    seat->SetTaken(true);
    return seat;
}

} // namespace game
