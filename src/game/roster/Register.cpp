#include "game/roster/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/roster/AngryDino.h"
#include "game/roster/AngryDinoModuleTeeth.h"
#include "game/roster/AngryRobot1.h"

namespace game {

void RegisterRosterComponents() {
    ComponentRegistry::Add<AngryDino, AngryDinoModuleTeeth>();
    ComponentRegistry::Add<AngryRobot1>();
}

} // namespace game
