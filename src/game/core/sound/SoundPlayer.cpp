/*
 * Turns game events into one-shots: a cue picks a clip, volume, channel and pitch, and PlaySoundFX
 * plays or drops it. The call with a channel number finds the source and hands over to the call
 * with a source, where the sound setting and the clip are tested. Bind must have supplied the
 * sources and clips before a cue plays, and the saved setting is applied at start. The ticking
 * sound has a source of its own and does not take this path.
 */
#include "game/core/sound/SoundPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/core/tween/Tween.h"

namespace game {
namespace {

constexpr size_t CHANNEL_COUNT = 3;
constexpr float LISTENER_VOLUME = 0.5f;
constexpr float WZHOOH_INTERVAL = 0.1f;
constexpr float HERD_INTERVAL = 0.077f;
constexpr int CLICK_PULSE = 11;
constexpr int RELOAD_PULSE = 15;

// The index must not be negative. One past the end gives an empty clip, which PlaySoundFX ignores:
// with 3 clips, index 3 is silent.
AudioClip EntryOf(const std::vector<AudioClip>& clips, int index) {
    return index < std::ssize(clips) ? clips[index] : AudioClip();
}

// Which variant is heard must not change the dice of the fight.
AudioClip AnyOf(const std::vector<AudioClip>& clips) {
    return EntryOf(clips, Random::Effects().Range(0, static_cast<int>(clips.size())));
}

} // namespace

Ref<SoundPlayer> SoundPlayer::inst() {
    // Other components may ask before this one is created, so an empty reference is filled by a
    // search of the scene.
    if (!instance) {
        instance = Scene::Find<SoundPlayer>();
    }
    return instance;
}

void SoundPlayer::Bind(Fields& fields) {
    fields.Required("audioSources", audioSources);
    fields.Required("tickTackSource", tickTackSource);
    fields.Required("clips", clips);
    // Cues name channels 0 to 2 by number. With only two sources, a cue on channel 2 would be
    // dropped silently by the range check in PlaySoundFX.
    fields.Check(audioSources.size() >= CHANNEL_COUNT, "the cues need three audioSources");
}

void SoundPlayer::OnCreate() {
    // A call to inst() may have found a player already, and the first one known stays.
    if (!instance) {
        instance = this;
    }
}

void SoundPlayer::OnStart() {
    WriteSound(PlayerPrefsController::sound);
}

// A literal 0 as the third argument selects this overload, because it is an int before it is a
// null pointer.
void SoundPlayer::PlaySoundFX(const AudioClip& clip, float volume, int channel, float pitch) {
    if (channel >= 0 && channel < std::ssize(audioSources)) {
        PlaySoundFX(clip, volume, audioSources[channel].Get(), pitch);
    }
}

void SoundPlayer::PlaySoundFX(const AudioClip& clip, float volume, AudioSource* source, float pitch) {
    if (PlayerPrefsController::sound && clip) {
        AudioSource& channel = source ? *source : *audioSources.front();
        // The pitch belongs to the source, so this also bends one-shots still sounding on it.
        channel.SetPitch(pitch);
        channel.PlayOneShot(clip, volume);
    }
}

// The ticking source need not be among audioSources, but the listener volume silences it as well.
// The setting itself is not stored here, and PlaySoundFX reads the stored one, so a caller that
// changes it must update both.
void SoundPlayer::WriteSound(bool enabled) {
    for (const auto& source : audioSources) {
        source->SetMuted(!enabled);
    }
    Audio::SetListenerVolume(enabled ? LISTENER_VOLUME : 0);
}

void SoundPlayer::PlayButtonClick() {
    PlaySoundFX(clips.btnClick, 1, 0, 1);
    // The pulse depends on the vibration setting and not on the sound setting, so it can be felt
    // with sound off.
    VibrationUnit::Vibrate(CLICK_PULSE);
}

void SoundPlayer::PlayMenuOpenClose(bool open) {
    PlaySoundFX(open ? clips.menuOpenSound : clips.menuCloseSound, 0.45f, 0, 1);
}

void SoundPlayer::PlayPaSound(float pitch) {
    PlaySoundFX(clips.paSound, 1, 2, pitch);
}

void SoundPlayer::PlayHudLoad() {
    PlaySoundFX(clips.hudLoad, 0.5f, 0, 1);
}

void SoundPlayer::TickTackPlay() {
    if (PlayerPrefsController::sound) {
        tickTackSource->Play();
    }
}

void SoundPlayer::TickTackPause() {
    if (PlayerPrefsController::sound) {
        tickTackSource->Pause();
    }
}

void SoundPlayer::TickTackStop() {
    // Unlike play and pause, this ignores the setting, so ticking that began before sound was
    // turned off still ends.
    tickTackSource->Stop();
}

void SoundPlayer::PlayCoinsSplashSound(float volume) {
    PlaySoundFX(clips.coinsMany, volume, 0, 1);
}

void SoundPlayer::PlayCoinCollectSound(float volume, AudioSource* source) {
    PlaySoundFX(AnyOf(clips.coinCollectSounds), volume, source, 1);
}

void SoundPlayer::PlayRegisterCashSound() {
    PlaySoundFX(clips.registerCash, 1, 0, 1);
}

void SoundPlayer::PlayCoriumSound() {
    PlaySoundFX(clips.corium, 1, 0, 1);
}

void SoundPlayer::PlayUpgrade() {
    PlaySoundFX(clips.upgrade, 1, 0, 1);
}

void SoundPlayer::PlayRepair() {
    PlaySoundFX(clips.repair, 1, 0, 1);
}

void SoundPlayer::PlayBoxLanding() {
    PlaySoundFX(clips.enemyLanding, 0.7f, 2, 1.25f);
}

void SoundPlayer::PlayJoyfulNuke() {
    PlaySoundFX(clips.joyfulNuke, 0.8f, 0, 1);
}

void SoundPlayer::PlaySpecialLvlSpawn() {
    PlaySoundFX(clips.specialLvlSpawn, 1, 0, 1);
}

void SoundPlayer::PlayEnemyLanding() {
    PlaySoundFX(clips.enemyLanding, 0.8f, 0, 1);
}

void SoundPlayer::PlayEnemyLanding(float volume, float pitch) {
    PlaySoundFX(clips.enemyLanding, volume, 2, pitch);
}

void SoundPlayer::PlayTeleport(float volume) {
    PlaySoundFX(clips.teleportSound, volume, 0, 1);
}

void SoundPlayer::PlayGong() {
    PlaySoundFX(clips.gong, 0.4f, 0, 1);
}

void SoundPlayer::PlayWin() {
    PlaySoundFX(clips.winSound, 0.65f, 0, 1);
}

void SoundPlayer::PlayDefeatSound() {
    PlaySoundFX(clips.defeatSound, 1, 0, 1);
}

void SoundPlayer::PlayRevive() {
    PlaySoundFX(clips.reviveSound, 0.6f, 0, 1);
}

void SoundPlayer::PlayWzhooh(float volume) {
    // Of calls at 5.00, 5.06 and 5.11 seconds the first and third play, as a dropped call does not
    // move the stamp. The overload with a pitch is not limited.
    if (Tween::AllowLimitedAction(lastTimeWzhoohPlayed, WZHOOH_INTERVAL)) {
        PlaySoundFX(clips.wzhooh, volume, 0, 1);
    }
}

void SoundPlayer::PlayWzhooh(float volume, float pitch) {
    PlaySoundFX(clips.wzhooh, volume, 2, pitch);
}

void SoundPlayer::PlaySwing(float volume) {
    PlaySoundFX(clips.swingSound, volume, 0, 1);
}

void SoundPlayer::PlaySwing(float volume, float pitch) {
    PlaySoundFX(clips.swingSound, volume, 2, pitch);
}

void SoundPlayer::PlaySwingFingersTease() {
    PlaySwing(0.5f, 0.95f);
}

void SoundPlayer::PlayWindStroke() {
    PlaySoundFX(clips.windStroke, 0.45f, 2, 0.95f);
}

void SoundPlayer::PlayFists(bool player) {
    if (player) {
        PlaySoundFX(clips.fists, 0.8f, 0, 1);
    } else {
        PlaySoundFX(clips.fists, 0.6f, 2, 0.9f);
    }
}

void SoundPlayer::PlayEnemyBladeWave() {
    PlaySoundFX(clips.bladeWaveSound, 3.3f, 1, 1.5f);
}

void SoundPlayer::PlayRocketLaunch(bool player) {
    PlaySoundFX(clips.rocketLaunch, player ? 1 : 0.8f, 0, 1);
}

void SoundPlayer::PlayCannonShot() {
    PlaySoundFX(clips.cannonShot, 0.7f, 0, 1);
}

void SoundPlayer::PlayPistolShoot() {
    PlaySoundFX(clips.pistolShoot, 1, 0, 1);
}

void SoundPlayer::PlayProjctile() {
    PlaySoundFX(clips.projectile, 1, 0, 1);
}

void SoundPlayer::PlaySmallBotRobotShoot() {
    PlaySoundFX(clips.laserShoot, 1, 0, 1);
    PlaySoundFX(clips.projectileShoot, 1, 0, 1);
}

void SoundPlayer::PlaySmallEnemyFireIndication() {
    PlaySoundFX(clips.smallEnemyFireIndication, 1, 0, 1);
}

void SoundPlayer::PlayGunReloadSound(float volume) {
    PlaySoundFX(clips.gunReloadSound, volume, 0, 1);
    VibrationUnit::Vibrate(RELOAD_PULSE);
}

void SoundPlayer::PlayBang() {
    PlaySoundFX(clips.bang, 1.5f, 1, 1);
}

void SoundPlayer::PlayBlocked(bool perfect) {
    PlaySoundFX(perfect ? clips.blockedPerfect : clips.blocked, 1, 2, perfect ? 1.3f : 1);
}

void SoundPlayer::PlayEnemyBlocked() {
    PlaySoundFX(clips.blocked, 0.9f, 2, 0.9f);
}

void SoundPlayer::PlayEnergyShieldBlocked(bool perfect) {
    PlaySoundFX(clips.energyShieldBlocked, 1, 1, perfect ? 1.2f : 1);
}

void SoundPlayer::PlayEnergyShieldBroken(bool enemy) {
    PlaySoundFX(clips.energyShieldBroken, enemy ? 0.9f : 1, 0, 1);
}

void SoundPlayer::PlayEnemyRobotDmg(float volume, float pitch) {
    PlaySoundFX(clips.enemyRobotDmg, volume, 2, pitch);
}

void SoundPlayer::PlaySmallEnemyDmg(bool destroy) {
    // The two stamps are separate, and a destruction that comes too soon falls through to the
    // damage sound. Three destructions at 10.00, 10.03 and 10.05 seconds, with no recent damage
    // sound, give the destroy clip, then a damage clip, then silence. A plain hit never touches
    // the destroy stamp, because destroy is tested first.
    if (destroy && Tween::AllowLimitedAction(lastTimeSmallEnemyDestroyed, HERD_INTERVAL)) {
        PlaySoundFX(clips.smallEnemyDestroyClip, 2.3f, 2, 1.4f);
    } else if (Tween::AllowLimitedAction(lastTimeSmallEnemyDamaged, HERD_INTERVAL)) {
        PlaySoundFX(AnyOf(clips.smallEnemyDmgClips), 2.5f, 0, 1);
    }
}

void SoundPlayer::PlayModuleHit(EnemyModuleMaterial moduleMaterial, bool destroyed) {
    switch (moduleMaterial) {
    case EnemyModuleMaterial::METAL:
        // One clip serves both cases: a hit is half as loud and raised to 1.7, a break plays at
        // full volume and natural pitch. The changed pitch is why metal uses channel 2 while stone
        // and plastic use 0.
        PlaySoundFX(clips.moduleHit, destroyed ? 1 : 0.5f, 2, destroyed ? 1 : 1.7f);
        break;
    case EnemyModuleMaterial::BONE:
        PlayBonesBreak(destroyed);
        break;
    case EnemyModuleMaterial::STONE:
        PlaySoundFX(destroyed ? clips.stoneBreak : clips.stoneHit, destroyed ? 2 : 1, 0, 1);
        break;
    case EnemyModuleMaterial::PLASTIC:
        PlaySoundFX(destroyed ? clips.plasticBreak : clips.plasticHit, destroyed ? 2 : 1, 0, 1);
        break;
    }
}

void SoundPlayer::PlayBonesBreak(bool broken) {
    // A break is the same clip raised to 1.1, so it moves to channel 2. A hit keeps pitch 1 and
    // can share channel 0.
    PlaySoundFX(clips.boneBreakSound, 1.5f, broken ? 2 : 0, broken ? 1.1f : 1);
}

void SoundPlayer::PlayGlassBreak(int id, float volume) {
    PlaySoundFX(id < 0 ? AnyOf(clips.glassBreakClips) : EntryOf(clips.glassBreakClips, id), volume, 0, 1);
}

void SoundPlayer::PlayBirds() {
    PlaySoundFX(clips.birds, 0.75f, 0, 1);
}

} // namespace game
