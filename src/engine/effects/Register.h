#pragma once

namespace engine {

void RegisterEffectsComponents();

} // namespace engine
