#include "game/battle/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/battle/buttons/ButtonPlay.h"
#include "game/battle/buttons/ButtonRepair.h"
#include "game/battle/buttons/ButtonUpgrade.h"
#include "game/battle/buttons/MyButton.h"

namespace game {

void RegisterBattleComponents() {
    ComponentRegistry::Add<ButtonPlay, ButtonRepair, ButtonUpgrade, MyButton>();
}

} // namespace game
