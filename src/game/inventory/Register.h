#pragma once

namespace game {

void RegisterInventoryComponents();

} // namespace game
