#pragma once

namespace engine {

void RegisterAudioComponents();

} // namespace engine
