#pragma once

#include "game/Prelude.h"

namespace game {

// Plays the game's one track, on the AudioSource of its own node, if the music setting is on at start.
class MusicController : public Component {
public:
    static inline Ref<MusicController> inst;

    // Starts or stops the track. This hides the component's own switch, which nothing needs here.
    void SetEnabled(bool enabled);

private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace game
