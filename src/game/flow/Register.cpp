/*
 * Registers the manager and the four tutorial components; the game states are not components,
 * being reached through their static inst, and so need no entry here.
 */
#include "game/flow/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/tutorial/JHand.h"
#include "game/flow/tutorial/ShopHint.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/flow/tutorial/TutorialHint.h"

namespace game {

void RegisterFlowComponents() {
    ComponentRegistry::Add<GameManager>();
    ComponentRegistry::Add<TutorialController, TutorialHint, JHand, ShopHint>();
}

} // namespace game
