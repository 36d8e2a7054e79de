/*
 * Show writes the count and either starts the drum or leaves a flag, which onComplete spends on
 * one repeat.
 */
#include "game/battle/hud/RoundsCounter.h"

#include "engine/ui/Text.h"

namespace game {

void RoundsCounter::Bind(Fields& fields) {
    fields.Required("rotatorTransform", rotatorTransform);
    fields.Required("roundsTmp", roundsTmp);
}

void RoundsCounter::OnCreate() {
    tweenRotator.onComplete = [this] {
        if (std::exchange(rotateOneMoreTime, false)) {
            tweenRotator.RepeatImmediately();
        }
    };
}

void RoundsCounter::Show(int rounds, bool turn) {
    Owner().SetActive(true);
    roundsTmp->SetText(std::to_string(rounds));
    // Shots at 0, 0.1 and 0.15 s make two turns: the third only sets the flag again.
    rotateOneMoreTime = turn && tweenRotator.IsActive();
    if (!turn) {
        Turn(0);
    } else if (!rotateOneMoreTime) {
        tweenRotator.Start();
    }
}

} // namespace game
