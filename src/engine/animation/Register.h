#pragma once

namespace engine {

void RegisterAnimationComponents();

} // namespace engine
