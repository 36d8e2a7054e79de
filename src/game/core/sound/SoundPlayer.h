#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/core/sound/EnemyModuleMaterial.h"
#include "game/core/sound/SoundClips.h"

namespace engine {
class AudioSource;
}

namespace game {

// Plays every effect of the game, by event, as a one-shot on one of three channels. A channel has one
// pitch for all it is sounding, which is why cues that change the pitch keep off channel 0.
class SoundPlayer : public Component {
public:
    // The scene's player, even before it has been created; absent in a scene without one.
    static Ref<SoundPlayer> inst();

    void Bind(Fields& fields) override;

    // Nothing plays when sound is off, the clip is empty or there is no such channel.
    void PlaySoundFX(const AudioClip& clip, float volume, int channel, float pitch);
    // On channel 0 when there is no source.
    void PlaySoundFX(const AudioClip& clip, float volume, AudioSource* source, float pitch);

    // Applies the sound setting, which silences the music too.
    void WriteSound(bool enabled);

    // Asked for by the game's states. The one track is MusicController's, which plays through both.
    void PlayMusic_menu(bool /*onGameStart*/, bool /*withTransition*/) {}
    void PlayMusic_battle(bool /*withTransition*/) {}
    void ToggleMusic(bool /*enabled*/) {}

    // Interface
    void PlayButtonClick(); // Vibrates too.
    void PlayMenuOpenClose(bool open);
    void PlayPaSound(float pitch);
    void PlayHudLoad();
    void TickTackPlay();
    void TickTackPause();
    void TickTackStop();

    // Rewards
    void PlayCoinsSplashSound(float volume);
    void PlayCoinCollectSound(float volume, AudioSource* source = nullptr);
    void PlayRegisterCashSound();
    void PlayCoriumSound();
    void PlayUpgrade();
    void PlayRepair();
    void PlayBoxLanding();
    void PlayJoyfulNuke();
    void PlaySpecialLvlSpawn();

    // The course of a fight
    void PlayEnemyLanding();
    void PlayEnemyLanding(float volume, float pitch);
    void PlayTeleport(float volume);
    void PlayGong();
    void PlayWin();
    void PlayDefeatSound();
    void PlayRevive();

    // Moves
    void PlayWzhooh(float volume); // Dropped when it comes hard on the last one.
    void PlayWzhooh(float volume, float pitch);
    void PlaySwing(float volume);
    void PlaySwing(float volume, float pitch);
    void PlaySwingFingersTease();
    void PlayWindStroke();
    void PlayFists(bool player);

    // Weapons
    void PlayEnemyBladeWave();
    void PlayRocketLaunch(bool player);
    void PlayCannonShot();
    void PlayPistolShoot();
    void PlayProjctile();
    void PlaySmallBotRobotShoot();
    void PlaySmallEnemyFireIndication();
    void PlayGunReloadSound(float volume); // Vibrates too.
    void PlayBang();

    // Blocks
    void PlayBlocked(bool perfect);
    void PlayEnemyBlocked();
    void PlayEnergyShieldBlocked(bool perfect);
    void PlayEnergyShieldBroken(bool enemy);

    // Damage
    void PlayEnemyRobotDmg(float volume, float pitch);
    void PlaySmallEnemyDmg(bool destroy); // Thinned out when a whole herd is hit at once.
    void PlayModuleHit(EnemyModuleMaterial moduleMaterial, bool destroyed);
    void PlayBonesBreak(bool broken);
    void PlayGlassBreak(int id, float volume); // Any of them for a negative id.
    void PlayBirds();

private:
    void OnCreate() override;
    void OnStart() override;

    static inline Ref<SoundPlayer> instance;

    std::vector<Ref<AudioSource>> audioSources;
    Ref<AudioSource> tickTackSource;
    SoundClips clips;

    float lastTimeWzhoohPlayed = 0;
    float lastTimeSmallEnemyDestroyed = 0;
    float lastTimeSmallEnemyDamaged = 0;
};

} // namespace game
