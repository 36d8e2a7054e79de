#pragma once

#include "game/Prelude.h"

namespace game {

// Put beside an animator, this lets its clips play those cues of SoundPlayer that no code asks for.
// The event is named as the cue is: "PlayPistolShoot". "Sound boss_rake" plays any recipe as it is.
class SoundEvents : public Component {
private:
    bool OnMessage(std::string_view name, std::string_view argument) override;
};

} // namespace game
