/*
 * Hands the component classes of the roster to ComponentRegistry in a single call, batched roughly
 * by the enemy they belong to. The batches carry no state between them. A new roster component
 * needs its header included above and its type named in one of the lists.
 */
#include "game/roster/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/roster/AlienBlinkStone.h"
#include "game/roster/AngryAlienBlink.h"
#include "game/roster/AngryAlienWreck.h"
#include "game/roster/AngryBlackKnight.h"
#include "game/roster/AngryDino.h"
#include "game/roster/AngryDinoModuleTeeth.h"
#include "game/roster/AngryEyeball.h"
#include "game/roster/AngryFlyingMonster.h"
#include "game/roster/AngryGalaxyRobot.h"
#include "game/roster/AngryGhost.h"
#include "game/roster/AngryGolemFire.h"
#include "game/roster/AngryRobot1.h"
#include "game/roster/AngryScorpion.h"
#include "game/roster/AngryTankerRobot.h"
#include "game/roster/AngryTrooperRobot.h"
#include "game/roster/AngryWorm.h"
#include "game/roster/BlackKnightHorns.h"
#include "game/roster/EyeLaserBeam.h"
#include "game/roster/EyeballModule.h"
#include "game/roster/boss/BossAnimationController.h"
#include "game/roster/boss/Bullet.h"
#include "game/roster/boss/EnemyBoss.h"
#include "game/roster/boss/EnemySoundManager.h"
#include "game/roster/boss/MechaBossWeapon.h"
#include "game/roster/boss/MechaBoss_WeakPoint.h"
#include "game/roster/common/StunSpin.h"
#include "game/roster/common/StunWobble.h"

namespace game {

void RegisterRosterComponents() {
    ComponentRegistry::Add<AngryDino, AngryDinoModuleTeeth>();
    ComponentRegistry::Add<AngryRobot1>();
    ComponentRegistry::Add<AngryAlienBlink, AlienBlinkStone, AngryAlienWreck, StunSpin>();
    // The boss is spread over two lines. These classes hold references to one another, as the
    // animation controller does to the boss, its sound and its gun, so they belong in the registry
    // together.
    ComponentRegistry::Add<EnemyBoss, BossAnimationController, EnemySoundManager>();
    ComponentRegistry::Add<MechaBossWeapon, Bullet, MechaBoss_WeakPoint>();
    ComponentRegistry::Add<AngryBlackKnight, BlackKnightHorns>();
    // The trooper is named although it derives from the galaxy robot, since listing a base class
    // does not list what derives from it.
    ComponentRegistry::Add<AngryGalaxyRobot, AngryTrooperRobot, AngryGolemFire, AngryTankerRobot>();
    ComponentRegistry::Add<StunWobble>();
    ComponentRegistry::Add<AngryWorm, AngryGhost, AngryFlyingMonster>();
    // The eyes and their beams are components in their own right, so the eyeball's entry does not
    // cover them.
    ComponentRegistry::Add<AngryScorpion, AngryEyeball, EyeballModule, EyeLaserBeam>();
}

} // namespace game
