/*
 * Loops a shooting animation for as long as its routine lives, firing both particle effects
 * partway through each cycle.
 */
#include "game/worldmap/patrol/PatrolShow.h"

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"

namespace game {

void PatrolShow::Bind(Fields& fields) {
    fields.Required("animator", animator);
    fields.Required("pe_shot", pe_shot);
    fields.Required("pe_monster", pe_monster);
    fields.Required("startDelayTime", startDelayTime);
    fields.Required("animTotalTime", animTotalTime);
    fields.Required("shootTimePecent", shootTimePecent);
}

Routine PatrolShow::Rounds() {
    co_await Seconds(startDelayTime);
    while (true) {
        animator->SetTrigger(0);
        co_await Seconds(animTotalTime * shootTimePecent);
        pe_shot->Play();
        pe_monster->Play();
        // Waits out the rest, so both waits add up to animTotalTime: 2 seconds at a share of 0.25
        // give 0.5 and 1.5.
        co_await Seconds(animTotalTime * (1 - shootTimePecent));
    }
}

} // namespace game
