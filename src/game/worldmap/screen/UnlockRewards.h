#pragma once

#include "game/Prelude.h"

namespace game {

class Income_receivedElement;
class PlanetScene;

// Pays and shows the loot boxes that unlocking a planet earns, exactly once for each.
class UnlockRewards : public Component {
public:
    void Bind(Fields& fields) override;

    // For the planet that has just been unlocked.
    void GrantFor(const PlanetScene& planet);
    // The first call of a run pays, a little later, for planets that were unlocked without it.
    void CheckLackingUnlockRewards();

private:
    struct Boxes {
        int advanced = 0;
        int ultra = 0;
    };

    static void Collect(const PlanetScene& planet, Boxes& boxes);

    // False when there are none.
    bool Pay(Boxes boxes, float spacing, float popupDelay);
    Routine CheckLackingUnlockRewardsCRT();
    Routine ShowPlanetUnlockRewardsTxt_CRT(float delay);

    Ref<Income_receivedElement> incomeLootBoxForUnlock_blue;
    Ref<Income_receivedElement> incomeLootBoxForUnlock_red;

    bool checkLackingUnlockRewardsOnStart = true;
};

} // namespace game
