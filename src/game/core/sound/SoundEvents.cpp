/*
 * Turns a named animation event into a sound: the name is looked up in a table of SoundPlayer
 * methods or, if it is "Sound", its argument is looked up as a clip.
 */
#include "game/core/sound/SoundEvents.h"

#include <algorithm>

#include "game/core/sound/SoundPlayer.h"

namespace game {
namespace {

struct Cue {
    std::string_view name;
    void (SoundPlayer::*play)();
};

constexpr Cue CUES[] = {
    {"PlaySwingFingersTease", &SoundPlayer::PlaySwingFingersTease},
    {"PlayEnemyBladeWave", &SoundPlayer::PlayEnemyBladeWave},
    {"PlayPistolShoot", &SoundPlayer::PlayPistolShoot},
    {"PlaySmallEnemyFireIndication", &SoundPlayer::PlaySmallEnemyFireIndication},
    {"PlayProjctile", &SoundPlayer::PlayProjctile},
    {"PlaySpecialLvlSpawn", &SoundPlayer::PlaySpecialLvlSpawn},
};

} // namespace

bool SoundEvents::OnMessage(std::string_view name, std::string_view argument) {
    const Cue* cue = std::ranges::find(CUES, name, &Cue::name);
    const AudioClip clip = name == "Sound" ? AudioClip::Find(argument) : AudioClip();
    if (cue == std::end(CUES) && !clip) {
        return false;
    }
    // A model may be shown on its own, with no game around it.
    if (SoundPlayer* player = SoundPlayer::inst()) {
        // No cue is called "Sound", so at most one lookup succeeds. Without a clip, the check
        // above has made sure that cue points into the table.
        clip ? player->PlaySoundFX(clip, 1, 0, 1) : (player->*cue->play)();
    }
    return true;
}

} // namespace game
