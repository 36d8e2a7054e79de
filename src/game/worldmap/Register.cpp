/*
 * Hands the world map's component types to ComponentRegistry in a single call, grouped by feature:
 * the boosted mission and its markers, planets, screens, enemy weakening and patrol. It holds no
 * state of its own.
 */
#include "game/worldmap/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/worldmap/boost/CoreBoostedLvlController.h"
#include "game/worldmap/patrol/PatrolEarning_golda.h"
#include "game/worldmap/patrol/PatrolEarning_upCard.h"
#include "game/worldmap/patrol/PatrolScreen.h"
#include "game/worldmap/patrol/PatrolShow.h"
#include "game/worldmap/patrol/Patrol_MainButton.h"
#include "game/worldmap/planets/PlanetsSceneController.h"
#include "game/worldmap/screen/Income_planetPoints.h"
#include "game/worldmap/screen/MissionBtnsWrapper.h"
#include "game/worldmap/screen/NewEnemyFX.h"
#include "game/worldmap/screen/NextWorldHintPP.h"
#include "game/worldmap/screen/PlanetMissionScreen.h"
#include "game/worldmap/screen/PlanetSwipe.h"
#include "game/worldmap/screen/PlanetsMenu.h"
#include "game/worldmap/screen/TriangleMesh.h"
#include "game/worldmap/screen/UnlockRewards.h"
#include "game/worldmap/screen/WhiteFlash.h"
#include "game/worldmap/weaken/EnemyWeaken.h"
#include "game/worldmap/weaken/EnemyWeaken_main.h"

namespace game {

void RegisterWorldmapComponents() {
    // MissionPointer and MissionPointersClock have no include of their own here, and neither do
    // PlanetScene, PlanetLock, MapEffects and WeakenProjectile: their declarations come in through
    // the headers above, so dropping an include that looks unrelated can break these lists.
    ComponentRegistry::Add<MissionPointer, MissionPointersClock, CoreBoostedLvlController>();
    ComponentRegistry::Add<PlanetsSceneController, PlanetScene, PlanetLock, MapEffects>();
    ComponentRegistry::Add<PlanetsMenu, PlanetSwipe, MissionBtnsWrapper, PlanetMissionScreen, TriangleMesh>();
    ComponentRegistry::Add<NextWorldHintPP, Income_planetPoints, UnlockRewards, NewEnemyFX, WhiteFlash>();
    ComponentRegistry::Add<EnemyWeaken_main, EnemyWeaken, WeakenProjectile>();
    ComponentRegistry::Add<PatrolScreen, PatrolShow, Patrol_MainButton, PatrolEarning_golda,
                           PatrolEarning_upCard>();
}

} // namespace game
