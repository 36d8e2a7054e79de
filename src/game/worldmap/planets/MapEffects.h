#pragma once

#include "engine/math/Curve.h"
#include "game/core/tween/TweenValue.h"
#include "game/worldmap/missions/MissionRules.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace game {

class MissionPointer;

// The effects that the planets share and lend to their markers: the boss's aura, the weakening sights with
// the veil behind them, a won mission's check mark and the bursts of a cleared area.
class MapEffects : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();
    // Takes away what an earlier visit has left.
    void Reset();

    // Switching it off is ignored for any marker but the one that wears it.
    void ToggleBossPE(MissionPointer& pointer, bool on);

    void ShowWeakenSight(MissionPointer& pointer);
    void HideWeakenSight(int pointerID);
    void HideWeakenSights();
    void ToggleDarken(bool on);

    // Waits until the marker has appeared.
    void PlayMissionComplete(MissionPointer& pointer, Action onComplete);
    // Returns which of the bursts it chose.
    int PlayAreaCleared();

private:
    void Darken(float share);

    Ref<SpriteRenderer> sr_darken;
    Ref<ParticleSystem> pe_bossMissionFX;
    Ref<ParticleSystem> pe_missionSteamFX;
    std::array<Ref<ParticleSystem>, mission_rules::MARKERS_PER_PLANET> pes_weakenSights;
    std::vector<Ref<ParticleSystem>> pes_areaCleared;
    Curve curve_checkMarkFX;

    Color color_darken;
    Ref<MissionPointer> mPointer_boss;
    TweenValue tween_darken{0.2f, [this](float v) { Darken(v); }};
    TweenValue tween_missionCompleteFX{0.5f};
};

} // namespace game
