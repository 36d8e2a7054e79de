#pragma once

namespace game {

void RegisterPlayerComponents();

} // namespace game
