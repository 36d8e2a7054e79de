#pragma once

#include "engine/base/Signal.h"
#include "game/core/Poll.h"
#include "game/core/tween/TweenValue.h"

namespace engine {
class ParticleSystem;
class Text;
} // namespace engine

namespace game {

class MissionPointer;
struct MissionDescription;

// The aura and countdown that sit on the core-boosted mission's marker. It hears of the markers and of the
// fight, and keeps CoreBoostSchedule up to date with them.
class CoreBoostedLvlController : public Component {
public:
    static inline Ref<CoreBoostedLvlController> inst;

    void Bind(Fields& fields) override;
    void Init();
    // Leaves its marker; the boost itself goes on.
    void Deact();

    // From a marker with a plain open mission that has just appeared, and from any that goes.
    void TryToShowUp(MissionPointer& pointer);
    void TryToHideDown(const MissionPointer& pointer);

    void OnPlanetMissionStarted(const MissionDescription& mission);
    void OnPlanetMissionComplete(const MissionDescription& mission);

    // For the badge of the missions tab.
    static bool IsAvailable_checkStartNotif();

private:
    void Update() override;
    void OnCoresCollectedInBattle();

    bool IsBoosted(const MissionDescription& mission) const;
    void MarkMission(bool isBoosted);
    void UpdateCountdown();
    void Expire();
    void ScheduleNextMission(int lvlToCountFrom);

    Ref<ParticleSystem> pe_showUp;
    Ref<ParticleSystem> pe_aura;
    Ref<Node> go_timerParent;
    Ref<Text> text_timer;

    Ref<MissionPointer> mPointer;
    Subscription boostedCores;
    bool isActive = false; // It sits on a marker that is shown.
    Poll everySecond{1};
    TweenValue tween_toggleFx{0.45f};
};

} // namespace game
