#pragma once

namespace game {

void RegisterRosterComponents();

} // namespace game
