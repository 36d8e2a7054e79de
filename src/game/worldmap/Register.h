#pragma once

namespace game {

void RegisterWorldmapComponents();

} // namespace game
