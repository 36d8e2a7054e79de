/*
 * Registers the player's component types with the engine's ComponentRegistry, all in one function:
 * the controller, the aim rig, the robot, the equipment, the weapons and the shields. The types go
 * in as template arguments, which is why the header of each one is included here. The function
 * takes no input and keeps no state of its own.
 */
#include "game/player/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/player/PlayerController.h"
#include "game/player/actions/DodgeMotion.h"
#include "game/player/aim/ObservableParent.h"
#include "game/player/aim/PlayerRobotParent.h"
#include "game/player/aim/SliderParent.h"
#include "game/player/items/BoneFollower.h"
#include "game/player/items/EquipItem.h"
#include "game/player/items/EquipSlot.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/player/items/EquipTypePool.h"
#include "game/player/items/EquipTypePoolsController.h"
#include "game/player/items/PlayerArmourComponent.h"
#include "game/player/robot/PlayerRobot.h"
#include "game/player/robot/RobotArm.h"
#include "game/player/robot/UpgradeFX.h"
#include "game/player/shields/EnergyShield.h"
#include "game/player/shields/EnergyShieldHands.h"
#include "game/player/shields/EnergyShield_Deflector.h"
#include "game/player/shields/Shield0.h"
#include "game/player/shields/ShieldBubble.h"
#include "game/player/weapons/MeleeWeapon.h"
#include "game/player/weapons/MeleeWeaponParent.h"
#include "game/player/weapons/WeaponParent.h"
#include "game/player/weapons/WeaponPool.h"
#include "game/player/weapons/guns/MinigunBullet.h"
#include "game/player/weapons/guns/PlasmaBall.h"
#include "game/player/weapons/guns/PlasmaWings.h"
#include "game/player/weapons/guns/WeaponMinigun.h"
#include "game/player/weapons/guns/WeaponPlasmaGun.h"
#include "game/player/weapons/guns/WeaponRocketLauncher.h"
#include "game/player/weapons/melee/MeleeDaggerKnuckles.h"
#include "game/player/weapons/melee/MeleeHammer.h"
#include "game/player/weapons/melee/MeleeSciFiAxe.h"
#include "game/player/weapons/melee/MeleeSpikesGauntlet.h"
#include "game/player/weapons/melee/MeleeSword0.h"
#include "game/player/weapons/melee/MeleeSwordBig.h"

namespace game {

// A new player component needs its header above and its type in one of these lists. The split into
// calls is only for grouping: one call takes anything from a single type to five.
void RegisterPlayerComponents() {
    ComponentRegistry::Add<PlayerController, DodgeMotion, PlayerArmourComponent>();
    ComponentRegistry::Add<ObservableParent, SliderParent, PlayerRobotParent>();
    // The two weapon parents are listed with the robot, although their headers lie among the
    // weapons.
    ComponentRegistry::Add<PlayerRobot, RobotArm, UpgradeFX, MeleeWeaponParent, WeaponParent>();

    ComponentRegistry::Add<EquipItem, EquipSlot, EquipSlotsController, EquipTypePool,
                           EquipTypePoolsController>();
    ComponentRegistry::Add<BoneFollower>();
    // MeleeWeapon is registered as a type of its own, besides the particular melee weapons in the
    // next two calls.
    ComponentRegistry::Add<WeaponPool, MeleeWeapon>();
    ComponentRegistry::Add<MeleeDaggerKnuckles, MeleeSpikesGauntlet, MeleeHammer, MeleeSciFiAxe>();
    ComponentRegistry::Add<MeleeSword0, MeleeSwordBig>();
    // What belongs to a gun is registered next to it, as PlasmaBall is here and MinigunBullet in
    // the next call, since each is a separate component type.
    ComponentRegistry::Add<WeaponRocketLauncher, WeaponPlasmaGun, PlasmaBall, PlasmaWings>();
    ComponentRegistry::Add<WeaponMinigun, MinigunBullet>();
    ComponentRegistry::Add<Shield0, EnergyShield, EnergyShield_Deflector, EnergyShieldHands>();
    ComponentRegistry::Add<ShieldBubble>();
}

} // namespace game
