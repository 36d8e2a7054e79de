/*
 * Ties the tutorials to the hints, items and nodes that content names, and publishes one
 * controller under two names: inst for code that needs the whole class, and Lessons::inst for
 * callers that know only its face. Both are set in OnCreate, so the lessons can be reached only
 * from then on.
 */
#include "game/flow/tutorial/TutorialController.h"

#include "engine/platform/Device.h"
#include "game/flow/tutorial/JHand.h"
#include "game/flow/tutorial/ShopHint.h"
#include "game/flow/tutorial/TutorialHint.h"
#include "game/player/items/EquipItem.h"

namespace game {

void TutorialController::Hints::Bind(Fields& fields) {
    fields.Required("dodge", dodge);
    fields.Required("drag", drag);
    fields.Required("release", release);
    fields.Required("block", block);
    fields.Required("chargeGun", chargeGun);
    fields.Required("sword", sword);
    fields.Required("energyShield", energyShield);
}

void TutorialController::Bind(Fields& fields) {
    fields.Required("hints", hints);
    fields.Required("hintGroup", hintGroup);
    fields.Required("hand", hand);
    fields.Required("shopHint", shopHint);
    fields.Required("shieldItem", shieldItem);
    fields.Required("gunItem", gunItem);
    fields.Required("lessonTarget", lessonTarget);
    // Left out, the range stays at 6 either way, and ignoreTutorials stays false.
    fields.Optional("lessonAimRange", lessonAimRange);
    fields.Optional("ignoreTutorials", ignoreTutorials);
}

void TutorialController::OnCreate() {
    inst = this;
    Lessons::inst = this;
    // The scene leaves the hints out until the lessons are ready; each hides itself once it is created.
    hintGroup->SetActive(true);
    // Needs the value from Bind, so it cannot move ahead of it.
    ignoreTutorials = ignoreTutorials && Device::IsDevelopment();
}

} // namespace game
