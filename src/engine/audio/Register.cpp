/*
 * Enters AudioSource in the component registry; nothing is registered until
 * RegisterAudioComponents is called.
 */
#include "engine/audio/Register.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents() {
    ComponentRegistry::Add<AudioSource>();
}

} // namespace engine
