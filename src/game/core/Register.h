#pragma once

namespace game {

void RegisterCoreComponents();

} // namespace game
