/*
 * Passes each stage of the fight on to the spectators found below it at creation. It also hands
 * out their hats, which they ask for through inst during Init. After that, Prepare readies them
 * for a background, and the other calls send them running, celebrating or off.
 */
#include "game/battle/spectators/StickmenController.h"

namespace game {
namespace {

constexpr float PVP_CELEBRATION_DELAY = 1;

StickmanHat& CopyOf(const StickmanHat& hat) {
    return hat.Owner().Clone().Require<StickmanHat>();
}

} // namespace

void StickmenController::Bind(Fields& fields) {
    fields.Required("safetyHelmet", safetyHelmet);
    fields.Required("spaceHelmet", spaceHelmet);
}

void StickmenController::OnCreate() {
    // Must come before the loop: Stickman::Init reaches back through inst for its hats.
    inst = this;
    for (Stickman* stickman : Owner().GetAllInChildren<Stickman>()) {
        stickmen.emplace_back(stickman);
        stickman->Init();
    }
}

void StickmenController::Prepare(const Background& background) {
    for (const Ref<Stickman>& stickman : stickmen) {
        stickman->Prepare(background);
    }
}

void StickmenController::Runaway() {
    for (const Ref<Stickman>& stickman : stickmen) {
        stickman->Runaway();
    }
}

void StickmenController::OnLvlComplete(bool afterPvp) {
    StartRoutine(Celebrate(afterPvp));
}

void StickmenController::Disable() {
    for (const Ref<Stickman>& stickman : stickmen) {
        stickman->Disable();
    }
}

StickmanHat& StickmenController::GetHat() {
    // exchange returns the old flag, so of three wearers the first gets the template and the other
    // two get clones.
    return std::exchange(isSafetyHelmetTaken, true) ? CopyOf(*safetyHelmet) : *safetyHelmet;
}

StickmanHat& StickmenController::GetSpaceHelmet() {
    return CopyOf(*spaceHelmet);
}

Routine StickmenController::Celebrate(bool afterPvp) {
    if (afterPvp) {
        co_await Seconds(PVP_CELEBRATION_DELAY);
    }
    for (const Ref<Stickman>& stickman : stickmen) {
        stickman->Celebrate();
    }
}

} // namespace game
