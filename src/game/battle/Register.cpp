#include "game/battle/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/battle/backgrounds/BackgroundController.h"
#include "game/battle/buttons/ButtonPlay.h"
#include "game/battle/buttons/ButtonRepair.h"
#include "game/battle/buttons/ButtonUpgrade.h"
#include "game/battle/buttons/MyButton.h"
#include "game/battle/camera/MainCamera.h"
#include "game/battle/spectators/StickmenController.h"

namespace game {

void RegisterBattleComponents() {
    ComponentRegistry::Add<MainCamera, CameraShake, Background, BackgroundController>();
    ComponentRegistry::Add<Stickman, StickmanHat, StickmenController>();
    ComponentRegistry::Add<ButtonPlay, ButtonRepair, ButtonUpgrade, MyButton>();
}

} // namespace game
