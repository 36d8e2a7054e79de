/*
 * Holds the audio clips that SoundPlayer plays, filled by name through Bind and then read by its
 * cues. A new clip needs a member here and a line in Bind, or the member stays an empty clip,
 * which SoundPlayer passes over in silence.
 */
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
// Bind takes the fields by reference, so a declaration is enough here, and users of the clips do
// not pull in the data reader.
class Fields;
}

namespace game {

// The clips behind the cues of SoundPlayer.
struct SoundClips {
    engine::AudioClip btnClick;
    engine::AudioClip wzhooh;
    engine::AudioClip coinsMany;
    engine::AudioClip registerCash;
    engine::AudioClip corium;
    engine::AudioClip paSound;
    engine::AudioClip bang;
    engine::AudioClip projectile;
    engine::AudioClip blocked;
    engine::AudioClip blockedPerfect;
    engine::AudioClip energyShieldBlocked;
    engine::AudioClip energyShieldBroken;
    engine::AudioClip birds;
    engine::AudioClip cannonShot;
    // The landing of an enemy and that of a box share this clip, so replacing it changes both.
    engine::AudioClip enemyLanding;
    engine::AudioClip hudLoad;
    engine::AudioClip gong;
    engine::AudioClip moduleHit;
    engine::AudioClip boneBreakSound;
    engine::AudioClip stoneHit;
    engine::AudioClip stoneBreak;
    engine::AudioClip plasticHit;
    engine::AudioClip plasticBreak;
    engine::AudioClip upgrade;
    engine::AudioClip repair;
    engine::AudioClip fists;
    engine::AudioClip windStroke;
    engine::AudioClip winSound;
    engine::AudioClip defeatSound;
    engine::AudioClip rocketLaunch;
    engine::AudioClip swingSound;
    engine::AudioClip bladeWaveSound;
    engine::AudioClip reviveSound;
    engine::AudioClip menuOpenSound;
    engine::AudioClip menuCloseSound;
    engine::AudioClip gunReloadSound;
    engine::AudioClip teleportSound;
    engine::AudioClip enemyRobotDmg;
    engine::AudioClip pistolShoot;
    engine::AudioClip laserShoot;
    engine::AudioClip projectileShoot;
    engine::AudioClip smallEnemyDestroyClip;
    engine::AudioClip joyfulNuke;
    engine::AudioClip smallEnemyFireIndication;
    engine::AudioClip specialLvlSpawn;

    // The cue draws one of these at random each time it plays.
    std::vector<engine::AudioClip> coinCollectSounds;
    std::vector<engine::AudioClip> smallEnemyDmgClips;
    std::vector<engine::AudioClip> glassBreakClips;

    void Bind(engine::Fields& fields);
};

} // namespace game
