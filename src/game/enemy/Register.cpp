/*
 * Makes the component types of the enemies known to the ComponentRegistry, all in one call of
 * RegisterEnemyComponents. The types go in by family: the shared ones, the modules, the weapons,
 * the herd and the league's robot with its own weapons. The base types Enemy, SmallEnemyAbstract
 * and FightTarget are not among them; FightTarget has pure virtual methods, so no object of just
 * that type can be made.
 */
#include "game/enemy/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/enemy/EnemyAuras.h"
#include "game/enemy/EnemyController.h"
#include "game/enemy/LandingFX.h"
#include "game/enemy/herd/SmallEnemiesHerd.h"
#include "game/enemy/herd/SmallEnemiesStructure.h"
#include "game/enemy/herd/SmallEnemyBall.h"
#include "game/enemy/herd/SmallEnemyBot.h"
#include "game/enemy/herd/SmallEnemyJellyfish.h"
#include "game/enemy/herd/SmallEnemyPart.h"
#include "game/enemy/herd/SmallEnemySeat.h"
#include "game/enemy/modules/EnemyModule.h"
#include "game/enemy/modules/EnemyModuleTossed.h"
#include "game/enemy/modules/EnemyModuleTrigger.h"
#include "game/enemy/opponent/PlayerEnemy.h"
#include "game/enemy/opponent/PlayerEnemyBackModule.h"
#include "game/enemy/opponent/PlayerEnemyShield.h"
#include "game/enemy/opponent/weapons/EnemyMeleeWeapon.h"
#include "game/enemy/opponent/weapons/EnemyPlayerWeapon_Rocket.h"
#include "game/enemy/opponent/weapons/EnemyWeapon_Minigun.h"
#include "game/enemy/opponent/weapons/EnemyWeapon_SpikesGauntlet.h"
#include "game/enemy/opponent/weapons/EnemyWeapon_TauCannon.h"
#include "game/enemy/opponent/weapons/MinigunBullet_Enemy.h"
#include "game/enemy/weapons/EnemyProjectile.h"
#include "game/enemy/weapons/EnemyWeaponBlaster.h"
#include "game/enemy/weapons/EnemyWeaponRocket.h"

namespace game {

// A new enemy component takes two edits here: its header above and its type in one of the lists.
void RegisterEnemyComponents() {
    // EnemyCollider has no include of its own here; its declaration arrives through one of the
    // other headers.
    ComponentRegistry::Add<EnemyAuras, EnemyCollider, EnemyController, LandingFX>();
    ComponentRegistry::Add<EnemyModule, EnemyModuleTossed, EnemyModuleTrigger>();
    ComponentRegistry::Add<EnemyProjectile, EnemyWeaponBlaster, EnemyWeaponRocket>();
    ComponentRegistry::Add<SmallEnemiesHerd, SmallEnemiesStructure, SmallEnemySeat, SmallEnemyPart>();
    ComponentRegistry::Add<SmallEnemyBot, SmallEnemyBall, SmallEnemyJellyfish>();
    ComponentRegistry::Add<PlayerEnemy, PlayerEnemyBackModule, PlayerEnemyShield>();
    ComponentRegistry::Add<EnemyMeleeWeapon, EnemyWeapon_SpikesGauntlet, EnemyPlayerWeapon_Rocket,
                           EnemyWeapon_TauCannon, EnemyWeapon_Minigun, MinigunBullet_Enemy>();
}

} // namespace game
