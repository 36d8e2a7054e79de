#pragma once

namespace game {

void RegisterPublishingComponents();

} // namespace game
