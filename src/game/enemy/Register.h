#pragma once

namespace game {

void RegisterEnemyComponents();

} // namespace game
