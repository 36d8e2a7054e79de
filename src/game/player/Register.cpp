#include "game/player/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/player/PlayerController.h"
#include "game/player/actions/DodgeMotion.h"
#include "game/player/aim/ObservableParent.h"
#include "game/player/aim/PlayerRobotParent.h"
#include "game/player/aim/SliderParent.h"
#include "game/player/items/PlayerArmourComponent.h"
#include "game/player/robot/PlayerRobot.h"
#include "game/player/robot/RobotArm.h"
#include "game/player/robot/UpgradeFX.h"
#include "game/player/weapons/MeleeWeaponParent.h"
#include "game/player/weapons/WeaponParent.h"

namespace game {

void RegisterPlayerComponents() {
    ComponentRegistry::Add<PlayerController, DodgeMotion, PlayerArmourComponent>();
    ComponentRegistry::Add<ObservableParent, SliderParent, PlayerRobotParent>();
    ComponentRegistry::Add<PlayerRobot, RobotArm, UpgradeFX, MeleeWeaponParent, WeaponParent>();
}

} // namespace game
