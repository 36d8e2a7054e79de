/*
 * Plays the map's shared effects by moving a single set of particle systems to whichever marker
 * needs them. The aura remembers its wearer in mPointer_boss, while the weakening sights are
 * picked by the marker's pointerID. Init must run before the veil or the check mark is used, since
 * it stores the veil's colour and sets the tween callbacks.
 */
#include "game/worldmap/planets/MapEffects.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/worldmap/missions/MissionPointer.h"

namespace game {
namespace {

constexpr float BOSS_AURA_SCALE = 1.6f;
constexpr float STEAM_AT = 0.4f; // A share of the check mark's time.

} // namespace

void MapEffects::Bind(Fields& fields) {
    fields.Required("sr_darken", sr_darken);
    fields.Required("pe_bossMissionFX", pe_bossMissionFX);
    fields.Required("pe_missionSteamFX", pe_missionSteamFX);
    fields.Required("pes_weakenSights", pes_weakenSights);
    fields.Required("pes_areaCleared", pes_areaCleared);
    fields.Required("curve_checkMarkFX", curve_checkMarkFX);
    fields.Check(!pes_areaCleared.empty(), "a cleared area needs at least one burst");
}

void MapEffects::Init() {
    // The colour as authored, read before the first fade overwrites it. Darken starts from this
    // copy each time, so the alpha factors do not pile up from frame to frame.
    color_darken = sr_darken->GetColor();
    tween_darken.onComplete = [this] {
        sr_darken->SetEnabled(tween_darken.direction == Tween::Direction::FORWARD);
    };
    // Set once here, whereas onUpdate and onComplete are replaced for each mission. At a share of
    // 0.4 of the 0.5 second tween, steam and sound come 0.2 seconds in.
    tween_missionCompleteFX.tweenEvent.emplace(
        [this] {
            pe_missionSteamFX->Play();
            SoundPlayer::inst()->PlayUpgrade();
        },
        STEAM_AT);
}

void MapEffects::Reset() {
    tween_darken.Break();
    sr_darken->SetEnabled(false);
    HideWeakenSights();
    pe_bossMissionFX->StopAndClear();
    mPointer_boss = nullptr;
}

void MapEffects::ToggleBossPE(MissionPointer& pointer, bool on) {
    if (on) {
        mPointer_boss = &pointer;
        pointer.Attach(pe_bossMissionFX->Owner(), BOSS_AURA_SCALE);
        pe_bossMissionFX->Clear();
        pe_bossMissionFX->Play();
    } else if (mPointer_boss == &pointer) {
        mPointer_boss = nullptr;
        pe_bossMissionFX->Stop();
    }
}

void MapEffects::ShowWeakenSight(MissionPointer& pointer) {
    // An id outside the array makes at() throw, so pointer ids must stay below MARKERS_PER_PLANET.
    ParticleSystem& sight = *pes_weakenSights.at(pointer.pointerID());
    pointer.Attach(sight.Owner());
    sight.Owner().SetActive(true);
    sight.Play();
}

void MapEffects::HideWeakenSight(int pointerID) {
    pes_weakenSights.at(pointerID)->Owner().SetActive(false);
}

void MapEffects::HideWeakenSights() {
    for (int id = 0; id < std::ssize(pes_weakenSights); ++id) {
        HideWeakenSight(id);
    }
}

void MapEffects::ToggleDarken(bool on) {
    if (on) {
        // Enabled before the fade in, as onComplete would do it only at the end. When fading out
        // the renderer stays on until onComplete disables it.
        sr_darken->SetEnabled(true);
    }
    tween_darken.direction = on ? Tween::Direction::FORWARD : Tween::Direction::BACKWARD;
    tween_darken.Start();
}

void MapEffects::Darken(float share) {
    sr_darken->SetColor(Tween::GetColorWithAlphaMultiplied(color_darken, share));
}

void MapEffects::PlayMissionComplete(MissionPointer& pointer, Action onComplete) {
    pointer.SetCheckMarkSize(0);
    pe_missionSteamFX->Owner().SetPosition(pointer.Owner().Position());
    tween_missionCompleteFX.onUpdate = [this, marker = Ref(&pointer)](float v) {
        marker->SetCheckMarkSize(curve_checkMarkFX.Evaluate(v));
    };
    tween_missionCompleteFX.onComplete = std::move(onComplete);
    tween_missionCompleteFX.Start(pointer.currDelay() + MissionPointer::SHOW_HIDE_TIME);
}

int MapEffects::PlayAreaCleared() {
    // The result is used as an index, so this relies on an exclusive upper bound and on Bind's
    // check that the list is not empty.
    const int index = Random::Range(0, static_cast<int>(pes_areaCleared.size()));
    pes_areaCleared[index]->Play();
    return index;
}

} // namespace game
