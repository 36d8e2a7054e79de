#pragma once

namespace game {

void RegisterPvpComponents();

} // namespace game
