#pragma once

namespace game {

void RegisterFlowComponents();

} // namespace game
