#pragma once

namespace game {

void RegisterUiComponents();

} // namespace game
